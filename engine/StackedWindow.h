#pragma once
#include "Callback.h"
#include "Component.h"

// Makes its object a window on the back key's stack: open while the object is shown, closed by
// the back key when it is the window on top. By default the back key hides the object.
class StackedWindow : public Component {
public:
    // What the back key does to the window instead of hiding it (a window's own close, which
    // tells its listeners; calling a launch off).
    void onBack(Callback<void()> close) { close_ = std::move(close); }
    // Keeps the window above every window opened without this flag, whatever opened first.
    void keepAbove() { keptAbove_ = true; }
    bool keptAbove() const { return keptAbove_; }

    // Whether the window is on screen.
    bool shown() const;
    // Closes the window as the back key does.
    void closeByBack();

    void awake() override;
    void onDestroy() override;

private:
    Callback<void()> close_;
    bool keptAbove_ = false;
};
