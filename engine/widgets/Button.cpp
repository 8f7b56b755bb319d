/*
 * Routes taps and pointer entry to the stored actions, both held back while the button is not
 * interactable.
 */
#include "Button.h"

void Button::click() {
    if (interactable_ && onClick_) onClick_();
}

void Button::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    changed();
}

void Button::setExpanded(bool open) {
    // expanded_ starts at -1, so even a first setExpanded(false) counts as a change and makes
    // render write aria-expanded.
    if (expanded_ == (open ? 1 : 0)) return;
    expanded_ = open ? 1 : 0;
    changed();
}

void Button::onPointerEnter(Callback<void()> action) {
    onPointerEnter_ = std::move(action);
    changed();
}

void Button::mount(View& view, ElementId id, std::string_view tag) {
    if (tag == "button") view.setAttribute(id, "type", "button");
    view.listen(id, EventType::Tap);
}

void Button::render(View& view, ElementId id) {
    view.setAttribute(id, "aria-disabled", interactable_ ? "false" : "true");
    if (expanded_ >= 0) view.setAttribute(id, "aria-expanded", expanded_ ? "true" : "false");
    // The action may be set after mount, so listening starts here; listensForPointer_ keeps later
    // renders from asking for it again.
    if (onPointerEnter_ && !listensForPointer_) {
        view.listen(id, EventType::PointerEnter);
        listensForPointer_ = true;
    }
}

void Button::handle(const ViewEvent& event) {
    if (event.type == EventType::Tap)
        click();
    else if (event.type == EventType::PointerEnter && interactable_ && onPointerEnter_)
        onPointerEnter_();
}
