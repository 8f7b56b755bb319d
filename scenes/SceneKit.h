#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "../engine/Callback.h"
#include "texts/Texts.h"

class Button;
class Label;
class LanguageManager;
class ModalWindow;
class SceneObject;
class Widget;

// Small builders shared by the scenes: a labelled object, a button, and the texts of the text
// tables, either as two objects that the scene's language switch shows in turn or as one that
// follows it.
namespace SceneKit {
// A plain object with a look: one or more CSS classes separated by spaces.
SceneObject& box(SceneObject& parent, std::string name, std::string_view look);
// A label.
Label& label(SceneObject& parent, std::string name, std::string text, std::string_view look = {});
// A button that calls action when tapped.
Button& button(SceneObject& parent, std::string name, std::string_view look, Callback<void()> action);
// Two labels, name + "FR" and name + "EN", holding the text's two languages, shown by language;
// returned French first.
std::array<Label*, 2> bilingual(SceneObject& parent, LanguageManager& language, const std::string& name, Text text,
                                std::string_view look = {}, int heading = 0);
// One label showing the text in the language applied.
Label& bilingualText(SceneObject& parent, LanguageManager& language, std::string name, Text text,
                     std::string_view look = {});
// Calls set with the text, its placeholders filled, in the language applied, now and at every change.
void followText(LanguageManager& language, Text text, Callback<void(const std::string&)> set,
                std::vector<Texts::Value> values = {});
// A name read out for the widget, in the language applied.
void accessibleName(Widget& widget, LanguageManager& language, Text name, std::vector<Texts::Value> values = {});
// An icon button: a picture and a spoken name.
Button& iconButton(SceneObject& parent, std::string name, std::string_view look, std::string_view picture,
                   LanguageManager& language, Text spokenName, Callback<void()> action);
// A window over the scene: a holder named name that stays shown and carries the ModalWindow,
// and the window itself, name + "Window", hidden until opened, with a title (its accessible
// name) and a close control name + "Close". Content goes in body(window).
ModalWindow& window(SceneObject& parent, LanguageManager& language, const std::string& name, Text title,
                    std::string_view look = "sheet");
// Where a window's content goes.
SceneObject& body(ModalWindow& window);

// A score board of eight players: each a name (textPlayers + n), a score (scoreName + n,
// showing 0) and, if asked, a point button (buttonScores + n, "+1").
struct ScoreBoardParts {
    std::array<SceneObject*, 8> textPlayers{};
    std::array<Label*, 8> scores{};
    std::array<SceneObject*, 8> buttons{};
};
ScoreBoardParts scoreBoard(SceneObject& parent, LanguageManager& language, bool withButtons,
                           const std::string& scoreName = "textScores");
}  // namespace SceneKit
