#pragma once
#include <string>
#include <utility>
#include <vector>

#include "../Widget.h"

class Label;

// What a screen reader says, politely, whenever the game moves on: the texts of the labels it
// follows that are on screen (whose turn it is, the card), one sentence each. It stays out of
// sight; the labels themselves are what a player reads.
class LiveRegion : public Widget {
public:
    // The labels it says, in order; it looks at them every frame, so what changes in one frame is
    // said from the next.
    std::vector<const Label*> parts;

    const std::string& text() const { return text_; }

    void update() override;
    const char* elementTag() const override { return "div"; }
    void mount(View& view, ElementId id, std::string_view tag) override;
    void render(View& view, ElementId id) override;

private:
    // Whether a part's text or its being on screen changed since the last frame.
    bool partsChanged();

    std::string text_;
    std::vector<std::pair<unsigned, bool>> seen_;  // each part's text revision and whether it showed
    bool read_ = false;                            // read at least once
};
