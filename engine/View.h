#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Identifies one element of the page; 0 is the page's app root.
using ElementId = std::uint32_t;

// Kinds of page events the engine listens for; their codes cross to the page.
enum class EventType : std::uint8_t {
#define VIEW_EVENT(name, code, domEvent) name = code,
#include "ViewEvents.def"
#undef VIEW_EVENT
};

// The one seam between the engine and whatever shows the scenes: the browser's DOM in the app,
// a recording tree in native tests. Text is always set as text, never parsed as markup.
class View {
public:
    virtual ~View() = default;
    // Creates a detached element with the given tag name.
    virtual void create(ElementId id, std::string_view tag) = 0;
    // Appends child as the last child of parent (0 is the app root).
    virtual void append(ElementId parent, ElementId child) = 0;
    // Removes an element and everything under it.
    virtual void remove(ElementId id) = 0;
    // Replaces the element's text content.
    virtual void setText(ElementId id, std::string_view text) = 0;
    // Sets an attribute.
    virtual void setAttribute(ElementId id, std::string_view name, std::string_view value) = 0;
    // Adds or removes a CSS class.
    virtual void setClass(ElementId id, std::string_view name, bool on) = 0;
    // Sets one style property (a CSS property or custom property).
    virtual void setStyle(ElementId id, std::string_view property, std::string_view value) = 0;
    // Shows or hides the element.
    virtual void setHidden(ElementId id, bool hidden) = 0;
    // Sets the current value of a form control (text field, slider, toggle).
    virtual void setValue(ElementId id, std::string_view value) = 0;
    // Starts reporting events of one kind on the element.
    virtual void listen(ElementId id, EventType type) = 0;
    // Moves the keyboard focus to the element once the frame's changes are in. An element that
    // is not a control takes it too, without joining the Tab order.
    virtual void focus(ElementId id) = 0;
    // Scrolls the page, the least it must, so that the element comes into sight once the frame's
    // changes are in (a panel the player has just opened below the fold).
    virtual void reveal(ElementId id) = 0;
};

// One event reported by the view, queued until the engine's next step.
struct ViewEvent {
    ElementId element = 0;
    EventType type = EventType::Tap;
    std::string value;  // form value for Input and Change events
    // A tap the page held while the module started: its control was on screen when the player
    // touched it, so the guard against taps on controls that have just appeared lets it pass.
    bool held = false;
};
