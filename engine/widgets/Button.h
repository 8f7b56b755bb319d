#pragma once
#include <string>
#include <string_view>

#include "../Callback.h"
#include "../Widget.h"

// A control that calls its action when tapped, while it is selectable.
class Button : public Widget {
public:
    explicit Button(Callback<void()> onClick = {}) : onClick_(std::move(onClick)) {}

    // Sets what a tap does.
    void onClick(Callback<void()> action) { onClick_ = std::move(action); }
    // Calls the action as a tap would, if the button is selectable.
    void click();
    // Sets what the pointer coming over the button does.
    void onPointerEnter(Callback<void()> action);
    // The selectable flag: an unselectable button ignores taps and looks disabled.
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // For a control that shows and hides a panel: whether the panel is open (aria-expanded).
    void setExpanded(bool open);

    const char* elementTag() const override { return "button"; }
    int tagPriority() const override { return 2; }
    void mount(View& view, ElementId id, std::string_view tag) override;
    void render(View& view, ElementId id) override;
    void handle(const ViewEvent& event) override;

private:
    Callback<void()> onClick_;
    Callback<void()> onPointerEnter_;
    bool interactable_ = true;
    int expanded_ = -1;  // -1 until set: the control opens nothing
    bool listensForPointer_ = false;
};
