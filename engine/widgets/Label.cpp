/*
 * Keeps a label's text and colour role: new text waits for the next render, while a role's class
 * goes onto the object at once.
 */
#include "Label.h"

#include "../SceneObject.h"

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = std::string(text);
    textChanged_ = true;
    ++revision_;
    changed();
}

void Label::setColour(Colour colour, ColourRole role) {
    colour_ = colour;
    // The colour is stored even when the role, and so the class, stays the same.
    if (role_ == role) return;
    if (role_) object().setClass(colourRoleClass(*role_), false);
    object().setClass(colourRoleClass(role), true);
    role_ = role;
}

void Label::render(View& view, ElementId id) {
    if (textChanged_) view.setText(id, text_);
    textChanged_ = false;
}
