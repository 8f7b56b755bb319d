#pragma once
#include "../Callback.h"
#include "../Widget.h"

// A horizontal value selector between a minimum and a maximum, in whole steps if asked.
class Slider : public Widget {
public:
    Slider(float min, float max, bool wholeNumbers) : min_(min), max_(max), wholeNumbers_(wholeNumbers), value_(min) {}

    float value() const { return value_; }
    // Sets the value (kept within the bounds) and tells the listener if it changed.
    void setValue(float value);
    // Sets the value without telling the listener.
    void setValueWithoutNotify(float value);
    // Called with the slider after every change of value.
    void onValueChanged(Callback<void(Slider&)> listener) { listener_ = std::move(listener); }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }

    const char* elementTag() const override { return "input"; }
    int tagPriority() const override { return 2; }
    void mount(View& view, ElementId id, std::string_view tag) override;
    void render(View& view, ElementId id) override;
    void handle(const ViewEvent& event) override;
    void refuse(const ViewEvent& event) override;

private:
    float constrain(float value) const;

    float min_, max_;
    bool wholeNumbers_;
    float value_;
    Callback<void(Slider&)> listener_;
    std::string shownValue_;
};
