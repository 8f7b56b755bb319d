#include "Button.h"

void Button::click() {
    if (interactable_ && onClick_) onClick_();
}

void Button::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    changed();
}

void Button::mount(View& view, ElementId id, std::string_view tag) {
    if (tag == "button") view.setAttribute(id, "type", "button");
    view.listen(id, EventType::Tap);
}

void Button::render(View& view, ElementId id) {
    view.setAttribute(id, "aria-disabled", interactable_ ? "false" : "true");
}

void Button::handle(const ViewEvent& event) {
    if (event.type == EventType::Tap) click();
}
