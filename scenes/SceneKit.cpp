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
        const auto end = std::min(look.find(' '), look.size());
        if (end > 0) object.addClass(look.substr(0, end));
        look.remove_prefix(std::min(end + 1, look.size()));
    }
    return object;
}

Label& label(SceneObject& parent, std::string name, std::string text, std::string_view look) {
    return box(parent, std::move(name), look).addComponent<Label>(std::move(text));
}

Button& button(SceneObject& parent, std::string name, std::string_view look, std::function<void()> action) {
    return box(parent, std::move(name), look).addComponent<Button>(std::move(action));
}

void bilingual(SceneObject& parent, LanguageManager& language, const std::string& name, std::string french,
               std::string english, std::string_view look) {
    language.FR_Items.push_back(&label(parent, name + "FR", std::move(french), look).object());
    language.EN_Items.push_back(&label(parent, name + "EN", std::move(english), look).object());
}

Label& bilingualText(SceneObject& parent, LanguageManager& language, std::string name, std::string french,
                     std::string english, std::string_view look) {
    Label& text = label(parent, std::move(name), french, look);
    language.onApplied([&text, french = std::move(french), english = std::move(english)](int code) {
        text.setText(code == Language::english ? english : french);
    });
    return text;
}

void accessibleName(Widget& widget, LanguageManager& language, std::string french, std::string english) {
    widget.setAccessibleName(french);
    language.onApplied([&widget, french = std::move(french), english = std::move(english)](int code) {
        widget.setAccessibleName(code == Language::english ? english : french);
    });
}

Button& iconButton(SceneObject& parent, std::string name, std::string_view look, std::string_view picture,
                   LanguageManager& language, std::string french, std::string english, std::function<void()> action) {
    Button& control = button(parent, name, look, std::move(action));
    control.object().addClass("icon-button");
    box(control.object(), name + "Icon", "icon").addComponent<Image>(std::string(picture));
    accessibleName(control, language, std::move(french), std::move(english));
    return control;
}

ModalWindow& window(SceneObject& parent, LanguageManager& language, const std::string& name, std::string titleFR,
                    std::string titleEN, std::string_view look) {
    SceneObject& holder = box(parent, name, "window-holder");
    auto& modal = holder.addComponent<ModalWindow>();
    SceneObject& shade = box(holder, name + "Window", "window-shade");
    modal.setWindow(shade);
    SceneObject& sheet = box(shade, name + "Sheet", look);
    SceneObject& head = box(sheet, name + "Head", "sheet-head");
    bilingualText(head, language, name + "Title", titleFR, titleEN, "sheet-title");
    accessibleName(modal.dialog(), language, std::move(titleFR), std::move(titleEN));
    Button& close = button(head, name + "Close", "icon-button close", {});
    close.object().addComponent<Label>("×");
    accessibleName(close, language, "Fermer", "Close");
    modal.setCloseControl(close);
    box(sheet, name + "Body", "sheet-body");
    return modal;
}

SceneObject& body(ModalWindow& window) {
    SceneObject& sheet = *window.window().children().front();
    return *sheet.children().back();
}

ScoreBoardParts scoreBoard(SceneObject& parent, LanguageManager& language, bool withButtons,
                           const std::string& scoreName) {
    ScoreBoardParts parts;
    SceneObject& board = box(parent, "scoreBoard", withButtons ? "score-board with-buttons" : "score-board");
    for (int i = 0; i < 8; ++i) {
        const std::string n = std::to_string(i + 1);
        parts.textPlayers[static_cast<std::size_t>(i)] = &label(board, "textPlayers" + n, "", "score-name").object();
        parts.scores[static_cast<std::size_t>(i)] = &label(board, scoreName + n, "0", "score-value");
        if (!withButtons) continue;
        Button& point = button(board, "buttonScores" + n, "score-button", {});
        point.object().addComponent<Label>("+1");
        accessibleName(point, language, "Un point au joueur " + n, "A point to player " + n);
        parts.buttons[static_cast<std::size_t>(i)] = &point.object();
    }
    return parts;
}

}  // namespace SceneKit
