#pragma once
#include "../Widget.h"

// Marks an object as an alert: assistive technology reads its text out as soon as it shows.
class Alert : public Widget {
public:
    void mount(View& view, ElementId id, std::string_view) override { view.setAttribute(id, "role", "alert"); }
};
