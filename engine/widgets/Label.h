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

    const char* elementTag() const override { return "span"; }
    void render(View& view, ElementId id) override;

private:
    std::string text_;
    std::optional<Colour> colour_;
    bool textChanged_ = true;
    bool colourChanged_ = false;
};
