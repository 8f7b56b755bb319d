/*
 * Notes which of text and colour changed, so that render writes just those.
 */
#include "Label.h"

#include "CssColour.h"

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = std::string(text);
    textChanged_ = true;
    changed();
}

void Label::setColour(Colour colour) {
    // An unset colour_ equals no colour, so the first call goes through.
    if (colour_ == colour) return;
    colour_ = colour;
    colourChanged_ = true;
    changed();
}

void Label::render(View& view, ElementId id) {
    if (textChanged_) view.setText(id, text_);
    if (colourChanged_ && colour_) view.setStyle(id, "color", cssColour(*colour_));
    textChanged_ = colourChanged_ = false;
}
