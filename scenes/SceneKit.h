#pragma once
#include <functional>
#include <string>
#include <string_view>

class Button;
class Label;
class LanguageManager;
class SceneObject;

// Small builders shared by the scenes: a labelled object, a button, and a text written in
// both languages as two objects that the scene's language switch shows in turn.
namespace SceneKit {
// A plain object with a look: one or more CSS classes separated by spaces.
SceneObject& box(SceneObject& parent, std::string name, std::string_view look);
// A label.
Label& label(SceneObject& parent, std::string name, std::string text, std::string_view look = {});
// A button that calls action when tapped.
Button& button(SceneObject& parent, std::string name, std::string_view look, std::function<void()> action);
// Two labels, name + "FR" and name + "EN", shown by language.
void bilingual(SceneObject& parent, LanguageManager& language, const std::string& name, std::string french,
               std::string english, std::string_view look = {});
}  // namespace SceneKit
