#pragma once
#include <vector>

class StackedWindow;

// The windows on screen, in the order they opened: the back key closes the one on top. Every
// window of the scene tree is known to the stack; it joins the stack in the frame it shows and
// leaves when it is hidden or destroyed, whatever showed or hid it.
class WindowStack {
public:
    // Makes a window known to the stack (its creation hook).
    void add(StackedWindow& window);
    // Forgets a window (its destroy hook), whether it is on the stack or not.
    void remove(StackedWindow& window);
    // Puts the windows shown since the last call on top, in the order they were made known,
    // takes off those hidden or destroyed meanwhile and closes those that give way under
    // another, then gives each window its layer; true if one was hidden (what it covered is on
    // screen again).
    bool update();
    // The windows open, bottom first.
    const std::vector<StackedWindow*>& open() const { return open_; }
    // Whether no window is open.
    bool empty() const { return open_.empty(); }
    // Closes the window on top as the back key does; false if no window is open.
    bool closeTop();

private:
    void push(StackedWindow& window);

    std::vector<StackedWindow*> known_;
    std::vector<StackedWindow*> open_;
};
