/*
 * Models a switch element: a tap flips the state through setIsOn, which stores it through the
 * silent setter and then informs the listener, while render writes the state to aria-checked.
 */
#include "Toggle.h"

void Toggle::setIsOn(bool on) {
    // Tested here as well, because the early return in setIsOnWithoutNotify would not stop the
    // listener call below.
    if (on == on_) return;
    setIsOnWithoutNotify(on);
    if (listener_) listener_(on_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    if (on == on_) return;
    on_ = on;
    changed();
}

void Toggle::mount(View& view, ElementId id, std::string_view tag) {
    if (tag == "button") view.setAttribute(id, "type", "button");
    view.setAttribute(id, "role", "switch");
    view.listen(id, EventType::Tap);
}

void Toggle::render(View& view, ElementId id) { view.setAttribute(id, "aria-checked", on_ ? "true" : "false"); }

void Toggle::handle(const ViewEvent& event) {
    if (event.type == EventType::Tap) setIsOn(!on_);
}
