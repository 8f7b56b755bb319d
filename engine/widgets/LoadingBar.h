#pragma once
#include "../Widget.h"

// A progress bar showing a percentage from 0 to 100.
class LoadingBar : public Widget {
public:
    float currentPercent() const { return percent_; }
    // Sets the shown percentage, kept within 0 to 100.
    void setCurrentPercent(float percent);

    void mount(View& view, ElementId id, std::string_view tag) override;
    void render(View& view, ElementId id) override;

private:
    float percent_ = 0;
};
