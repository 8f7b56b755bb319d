#pragma once
#include <vector>

#include "../Callback.h"
#include "../Widget.h"

class Button;
class Dialog;

// A window over the scene with its own close control. The component sits on a holder that
// stays shown, so the scene finds the window by the holder's name whether it is open or not;
// the window itself, set with setWindow, is hidden until opened. The window is on the back
// key's stack, and the back key closes it as its close control does.
class ModalWindow : public Widget {
public:
    // The object shown as the window; it becomes a dialog and is hidden until opened.
    void setWindow(SceneObject& window);
    SceneObject& window() const { return *window_; }
    // The window's dialog role, which carries its accessible name.
    Dialog& dialog() const { return *dialog_; }
    // Shows the window.
    void open();
    // Hides the window.
    void close();
    bool isOpen() const;
    // Makes a button close the window.
    void setCloseControl(Button& button);
    // Called every time the window closes, whatever closed it.
    void onClosed(Callback<void()> listener) { closed_.push_back(std::move(listener)); }

private:
    SceneObject* window_ = nullptr;
    Dialog* dialog_ = nullptr;
    std::vector<Callback<void()>> closed_;
};
