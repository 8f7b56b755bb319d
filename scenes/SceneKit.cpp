#include "SceneKit.h"

#include <algorithm>

#include "../engine/SceneObject.h"
#include "../engine/widgets/Button.h"
#include "../engine/widgets/Label.h"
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

}  // namespace SceneKit
