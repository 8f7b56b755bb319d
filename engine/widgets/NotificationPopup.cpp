/*
 * Shows a pop-up and hides it after a delay or on a tap. Opening again stops the running delay
 * first, so the full time counts from the last opening.
 */
#include "NotificationPopup.h"

void NotificationPopup::open() {
    object().setActive(true);
    if (closing_) closing_->stop();
    bool waited = false;
    closing_ = &startSequence([this, waited]() mutable {
        if (!waited) {
            waited = true;
            return SequenceStep::wait(secondsShown_);
        }
        // Cleared before close, since the listener may call open, which would otherwise stop this
        // very sequence.
        closing_ = nullptr;
        close();
        return SequenceStep::done();
    });
}

void NotificationPopup::close() {
    // Closing a pop-up already hidden does not call the listener again.
    const bool wasShown = object().activeSelf();
    object().setActive(false);
    if (wasShown && onClosed_) onClosed_();
}

void NotificationPopup::mount(View& view, ElementId id, std::string_view) {
    view.setAttribute(id, "role", "status");
    view.setClass(id, "popup", true);
    view.listen(id, EventType::Tap);
}

void NotificationPopup::handle(const ViewEvent& event) {
    if (event.type == EventType::Tap) close();
}
