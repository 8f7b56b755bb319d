#pragma once
#include "../Widget.h"

// A short message that pops up over the scene and closes by itself after a while, or when
// tapped.
class NotificationPopup : public Widget {
public:
    explicit NotificationPopup(double secondsShown = 3.0) : secondsShown_(secondsShown) {}

    // Shows the pop-up and starts its closing delay again.
    void open();
    // Hides the pop-up.
    void close();
    bool isOpen() const { return object().activeInHierarchy(); }
    // Called when the pop-up closes, by itself or tapped.
    void onClosed(Callback<void()> listener) { onClosed_ = std::move(listener); }

    void mount(View& view, ElementId id, std::string_view tag) override;
    void handle(const ViewEvent& event) override;

private:
    double secondsShown_;
    Sequence* closing_ = nullptr;
    Callback<void()> onClosed_;
};
