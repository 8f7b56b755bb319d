#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "../Colour.h"
#include "../ColourRole.h"
#include "../Widget.h"

// A text label. Its text is shown as typed: never parsed as markup; line feeds break lines.
class Label : public Widget {
public:
    explicit Label(std::string text = {}) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    // Counts the changes of its text, so that what reads it can tell a change without comparing.
    unsigned revision() const { return revision_; }
    // The text's colour as the game gives it, and the role that shows it on the page; unset,
    // the look of the scene decides.
    std::optional<Colour> colour() const { return colour_; }
    std::optional<ColourRole> colourRole() const { return role_; }
    void setColour(Colour colour, ColourRole role);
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
    std::optional<ColourRole> role_;
    bool textChanged_ = true;
    unsigned revision_ = 0;
};
