/*
 * Builds scene objects in layers: a box is a child object with classes, labels and buttons are
 * boxes with a component added, and windows and score boards are assembled from these. Texts
 * follow the language in two ways. Paired labels go into the FR_Items and EN_Items lists that
 * LanguageManager switches, while single texts register a listener that rewrites them. Those
 * listeners hold plain references to widgets, so a widget must live as long as the manager can
 * still apply a language.
 */
#include "SceneKit.h"

#include <algorithm>

#include "../engine/SceneObject.h"
#include "../engine/widgets/Button.h"
#include "../engine/widgets/Dialog.h"
#include "../engine/widgets/Image.h"
#include "../engine/widgets/Label.h"
#include "../engine/widgets/ModalWindow.h"
#include "../shell/Language.h"
#include "../shell/LanguageManager.h"

namespace SceneKit {

SceneObject& box(SceneObject& parent, std::string name, std::string_view look) {
    SceneObject& object = parent.createChild(std::move(name));
    // A look may name several classes, separated by spaces.
    while (!look.empty()) {
        // With no space left, find returns npos and min cuts it to the size, so the rest is the
        // last class. "icon-button close" gives 11, then 5.
        const auto end = std::min(look.find(' '), look.size());
        // A leading or doubled space gives 0 and adds no empty class.
        if (end > 0) object.addClass(look.substr(0, end));
        // Skips the class and its space; the clamp matters after the last class, where end + 1
        // would pass the end of the view.
        look.remove_prefix(std::min(end + 1, look.size()));
    }
    return object;
}

Label& label(SceneObject& parent, std::string name, std::string text, std::string_view look) {
    return box(parent, std::move(name), look).addComponent<Label>(std::move(text));
}

Button& button(SceneObject& parent, std::string name, std::string_view look, Callback<void()> action) {
    return box(parent, std::move(name), look).addComponent<Button>(std::move(action));
}

std::array<Label*, 2> bilingual(SceneObject& parent, LanguageManager& language, const std::string& name, Text text,
                                std::string_view look, int heading) {
    Label& french = label(parent, name + "FR", std::string(Texts::french(text)), look);
    Label& english = label(parent, name + "EN", std::string(Texts::english(text)), look);
    if (heading) {
        french.asHeading(heading);
        english.asHeading(heading);
    }
    // Which of the two shows is settled when SetLanguage next runs over these lists.
    language.FR_Items.push_back(&french.object());
    language.EN_Items.push_back(&english.object());
    return {&french, &english};
}

void followText(LanguageManager& language, Text text, Callback<void(const std::string&)> set,
                std::vector<Texts::Value> values) {
    // The closure owns the setter and the values, because it runs again at each language change,
    // long after this call returns.
    auto apply = [text, set = std::move(set), values = std::move(values)](int code) {
        set(Texts::fill(Texts::in(code, text), values));
    };
    // Fills the text in French at once, before any language is applied. This must come before the
    // move below, which gives the closure away.
    apply(Language::french);
    language.onApplied(std::move(apply));
}

Label& bilingualText(SceneObject& parent, LanguageManager& language, std::string name, Text text,
                     std::string_view look) {
    Label& shown = label(parent, std::move(name), "", look);
    followText(language, text, [&shown](const std::string& value) { shown.setText(value); });
    return shown;
}

void accessibleName(Widget& widget, LanguageManager& language, Text name, std::vector<Texts::Value> values) {
    followText(language, name, [&widget](const std::string& value) { widget.setAccessibleName(value); },
               std::move(values));
}

Button& iconButton(SceneObject& parent, std::string name, std::string_view look, std::string_view picture,
                   LanguageManager& language, Text spokenName, Callback<void()> action) {
    // The name is copied here, not moved, since the icon's name is built from it next.
    Button& control = button(parent, name, look, std::move(action));
    control.object().addClass("icon-button");
    box(control.object(), name + "Icon", "icon").addComponent<Image>(std::string(picture));
    accessibleName(control, language, spokenName);
    return control;
}

ModalWindow& window(SceneObject& parent, LanguageManager& language, const std::string& name, Text title,
                    std::string_view look) {
    SceneObject& holder = box(parent, name, "window-holder");
    auto& modal = holder.addComponent<ModalWindow>();
    SceneObject& shade = box(holder, name + "Window", "window-shade");
    modal.setWindow(shade);
    // body() takes the shade's first child as the sheet, so nothing may be put in the shade ahead
    // of it.
    SceneObject& sheet = box(shade, name + "Sheet", look);
    SceneObject& head = box(sheet, name + "Head", "sheet-head");
    bilingualText(head, language, name + "Title", title, "sheet-title");
    accessibleName(modal.dialog(), language, title);
    Button& close = button(head, name + "Close", "icon-button close", {});
    close.object().addComponent<Label>("×");
    accessibleName(close, language, Text::window_close);
    modal.setCloseControl(close);
    // Created last, after the head, because body() takes the sheet's last child.
    box(sheet, name + "Body", "sheet-body");
    return modal;
}

// Finds the body by position, not by name: first child of the shade, then last child of the sheet.
// Adding anything directly to the sheet later would make this return the wrong object.
SceneObject& body(ModalWindow& window) {
    SceneObject& sheet = *window.window().children().front();
    return *sheet.children().back();
}

ScoreBoardParts scoreBoard(SceneObject& parent, LanguageManager& language, bool withButtons,
                           const std::string& scoreName) {
    ScoreBoardParts parts;
    SceneObject& board = box(parent, "scoreBoard", withButtons ? "score-board with-buttons" : "score-board");
    for (int i = 0; i < 8; ++i) {
        // Names count from 1 and array slots from 0: slot 0 holds "textPlayers1".
        const std::string n = std::to_string(i + 1);
        parts.textPlayers[static_cast<std::size_t>(i)] = &label(board, "textPlayers" + n, "", "score-name").object();
        parts.scores[static_cast<std::size_t>(i)] = &label(board, scoreName + n, "0", "score-value");
        // Without buttons, the entries of parts.buttons stay null.
        if (!withButtons) continue;
        Button& point = button(board, "buttonScores" + n, "score-button", {});
        point.object().addComponent<Label>("+1");
        parts.buttons[static_cast<std::size_t>(i)] = &point.object();
    }
    return parts;
}

}  // namespace SceneKit
