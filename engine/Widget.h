#pragma once
#include <string>
#include <string_view>

#include "Component.h"
#include "View.h"

// A component that draws onto its object's page element and may answer page events.
class Widget : public Component {
public:
    // The element's tag this widget asks for, or null; a higher priority wins on one object.
    virtual const char* elementTag() const { return nullptr; }
    // Priority of elementTag: controls (2) over pictures and labels (1).
    virtual int tagPriority() const { return 1; }
    // Sets what never changes on a new element (type, listeners, roles), given its tag.
    virtual void mount(View&, ElementId, std::string_view /*tag*/) {}
    // Pushes the values that changed since the last draw.
    virtual void render(View&, ElementId) {}
    // Answers an event of the page on the object's element.
    virtual void handle(const ViewEvent&) {}
    // Answers an event that came from the element after its object was hidden: a form control
    // puts its own value back on the page, which already shows what the user did.
    virtual void refuse(const ViewEvent&) {}

    // The name read out for the control (its aria-label), where its caption does not say it
    // or it has no caption.
    void setAccessibleName(std::string_view name) {
        if (name == accessibleName_) return;
        accessibleName_ = std::string(name);
        nameChanged_ = true;
        changed();
    }
    const std::string& accessibleName() const { return accessibleName_; }

    // Whether render must run at the end of the frame.
    bool renderPending() const { return renderPending_; }
    // Draws the accessible name if it changed, then clears the pending flag (called by the
    // scene tree after render).
    void rendered(View& view, ElementId id) {
        if (nameChanged_) view.setAttribute(id, "aria-label", accessibleName_);
        nameChanged_ = false;
        renderPending_ = false;
    }

protected:
    // Records that a shown value changed, so the element is redrawn at the end of the frame.
    void changed() {
        renderPending_ = true;
        if (attached()) object().requestRender();
    }

private:
    bool renderPending_ = true;
    std::string accessibleName_;
    bool nameChanged_ = false;
};
