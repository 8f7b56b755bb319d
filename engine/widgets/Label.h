#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "../Colour.h"
#include "../Widget.h"

// A text label. Its text is shown as typed: never parsed as markup; line feeds break lines.
class Label : public Widget {
public:
    explicit Label(std::string text = {}) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    // The text colour; unset, the look of the scene decides.
    std::optional<Colour> colour() const { return colour_; }
    void setColour(Colour colour);
    // Makes the label the screen's heading of that level (1 or 2), before it is first drawn.
    Label& asHeading(int level) {
        tag_ = level <= 1 ? "h1" : "h2";
        return *this;
    }

    const char* elementTag() const override { return tag_; }
    void render(View& view, ElementId id) override;

private:
    std::string text_;
    const char* tag_ = "span";
    std::optional<Colour> colour_;
    bool textChanged_ = true;
    bool colourChanged_ = false;
};
