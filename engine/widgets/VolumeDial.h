#pragma once
#include "Slider.h"

// The music volume control: a value from 0 to 100 with a value-changed event.
class VolumeDial : public Slider {
public:
    VolumeDial() : Slider(0, 100, false) {}
    void mount(View& view, ElementId id, std::string_view tag) override {
        Slider::mount(view, id, tag);
        view.setClass(id, "volume-dial", true);
    }
};
