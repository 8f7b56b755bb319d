#pragma once
#include <string>
#include <string_view>

#include "../Colour.h"
#include "../Widget.h"

// A picture (a packaged file, usually SVG) with a colour whose alpha fades it; its red, green
// and blue are kept for the game's rules but never paint the picture.
class Image : public Widget {
public:
    explicit Image(std::string sprite = {}) : sprite_(std::move(sprite)) {}

    const std::string& sprite() const { return sprite_; }
    // Changes the picture shown.
    void setSprite(std::string_view sprite);
    Colour colour() const { return colour_; }
    void setColour(Colour colour);

    const char* elementTag() const override { return "img"; }
    void mount(View& view, ElementId id, std::string_view tag) override;
    void render(View& view, ElementId id) override;

private:
    std::string sprite_;
    Colour colour_;
    bool ownsElement_ = false;
    bool spriteChanged_ = true;
    bool colourChanged_ = false;
};
