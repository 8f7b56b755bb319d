#pragma once
#include "../Widget.h"

// Marks an object as a dialog window for assistive technology; its accessible name is the
// window's title.
class Dialog : public Widget {
public:
    explicit Dialog(bool modal = true) : modal_(modal) {}
    void mount(View& view, ElementId id, std::string_view) override {
        view.setAttribute(id, "role", "dialog");
        if (modal_) {
            view.setAttribute(id, "aria-modal", "true");
            view.setClass(id, "modal", true);
        }
    }

private:
    bool modal_;
};
