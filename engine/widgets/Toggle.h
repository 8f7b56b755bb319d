#pragma once
#include "../Callback.h"
#include "../Widget.h"

// An on/off switch.
class Toggle : public Widget {
public:
    explicit Toggle(bool on = false) : on_(on) {}

    bool isOn() const { return on_; }
    // Sets the state and tells the listener if it changed.
    void setIsOn(bool on);
    // Sets the state without telling the listener.
    void setIsOnWithoutNotify(bool on);
    // Called with the new state after every change.
    void onValueChanged(Callback<void(bool)> listener) { listener_ = std::move(listener); }

    const char* elementTag() const override { return "button"; }
    int tagPriority() const override { return 2; }
    void mount(View& view, ElementId id, std::string_view tag) override;
    void render(View& view, ElementId id) override;
    void handle(const ViewEvent& event) override;

private:
    bool on_;
    Callback<void(bool)> listener_;
};
