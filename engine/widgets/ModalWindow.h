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

    void mount(View& view, ElementId id, std::string_view tag) override;
};
