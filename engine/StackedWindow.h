#pragma once
#include "Callback.h"
#include "Widget.h"

// Makes its object a window on the back key's stack: open while the object is shown, closed by
// the back key when it is the window on top. By default the back key hides the object. The
// element carries its place on the stack (data-layer: 1 at the bottom, 0 while closed), which
// the page reads to give the focus to the window on top.
class StackedWindow : public Widget {
public:
    // What the back key does to the window instead of hiding it (a window's own close, which
    // tells its listeners; calling a launch off).
    void onBack(Callback<void()> close) { close_ = std::move(close); }
    // Keeps the window above every window opened without this flag, whatever opened first.
    void keepAbove() { keptAbove_ = true; }
    bool keptAbove() const { return keptAbove_; }
    // Closes the window, as the back key does, once another window opens over it: a pop-up
    // would otherwise stay behind that window, out of reach and unread.
    void giveWay() { givesWay_ = true; }
    bool givesWay() const { return givesWay_; }

    // Whether the window is on screen.
    bool shown() const;
    // Closes the window as the back key does.
    void closeByBack();
    // Its place on the stack, from 1 at the bottom; 0 while it is closed.
    int layer() const { return layer_; }
    void setLayer(int layer);

    void awake() override;
    void onDestroy() override;
    void render(View& view, ElementId id) override;

private:
    Callback<void()> close_;
    bool keptAbove_ = false;
    bool givesWay_ = false;
    int layer_ = 0;
};
