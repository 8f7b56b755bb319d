#include "Image.h"

#include "../DecimalText.h"

void Image::setSprite(std::string_view sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::string(sprite);
    spriteChanged_ = true;
    changed();
}

void Image::setColour(Colour colour) {
    if (colour == colour_) return;
    colour_ = colour;
    colourChanged_ = true;
    changed();
}

void Image::mount(View& view, ElementId id, std::string_view tag) {
    ownsElement_ = tag == "img";
    if (ownsElement_) {
        view.setAttribute(id, "alt", "");
        view.setAttribute(id, "draggable", "false");
        // Pictures decode off the way of the first paint; those below the screen load when
        // scrolled near (the service worker keeps them all offline regardless).
        view.setAttribute(id, "decoding", "async");
        view.setAttribute(id, "loading", "lazy");
    }
}

void Image::render(View& view, ElementId id) {
    if (spriteChanged_ && !sprite_.empty()) {
        // On an element of its own the picture is the source; on a control it is a background.
        if (ownsElement_)
            view.setAttribute(id, "src", sprite_);
        else
            view.setStyle(id, "--picture", "url(\"" + sprite_ + "\")");
    }
    // Only the alpha reaches the page: the picture keeps its own colours in either theme.
    if (colourChanged_) view.setStyle(id, "opacity", DecimalText::general(colour_.a, 3));
    spriteChanged_ = colourChanged_ = false;
}
