#pragma once
#include "../Widget.h"

class Button;

// A window over the scene, hidden until opened, with its own close control.
class ModalWindow : public Widget {
public:
    // Shows the window.
    void open() { object().setActive(true); }
    // Hides the window.
    void close() { object().setActive(false); }
    bool isOpen() const { return object().activeInHierarchy(); }
    // Makes a button close the window.
    void setCloseControl(Button& button);
    // Whether the back key closes the window (true unless the scene says otherwise).
    void setClosesOnBack(bool closes) { closesOnBack_ = closes; }

    // Closes the window when the back key went down and nothing before it took the press.
    void update() override;
    bool wantsBackKey() const override { return closesOnBack_; }

    void mount(View& view, ElementId id, std::string_view tag) override;

private:
    bool closesOnBack_ = true;
};
