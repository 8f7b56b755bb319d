/*
 * Keeps the order of open windows by polling: update compares what the known windows say of
 * themselves with the order it had, so showing or hiding a window needs no call here.
 */
#include "WindowStack.h"

#include <algorithm>

#include "StackedWindow.h"

void WindowStack::add(StackedWindow& window) { known_.push_back(&window); }

void WindowStack::remove(StackedWindow& window) {
    std::erase(known_, &window);
    std::erase(open_, &window);
}

bool WindowStack::update() {
    bool closed = std::erase_if(open_, [](StackedWindow* window) { return !window->shown(); }) > 0;
    for (StackedWindow* window : known_)
        if (window->shown() && std::find(open_.begin(), open_.end(), window) == open_.end()) push(*window);
    // A window that gives way closes once another stands over it.
    for (std::size_t i = 0; i + 1 < open_.size();) {
        StackedWindow* under = open_[i];
        if (!under->givesWay()) {
            ++i;
            continue;
        }
        // It leaves the list before its close callback runs, and i stays put because the next
        // window slides into its slot. With A giving way under B, A goes and B ends on layer 1.
        open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(i));
        under->closeByBack();
        closed = true;
    }
    for (StackedWindow* window : known_) {
        const auto at = std::find(open_.begin(), open_.end(), window);
        window->setLayer(at == open_.end() ? 0 : static_cast<int>(at - open_.begin()) + 1);
    }
    return closed;
}

void WindowStack::push(StackedWindow& window) {
    // A window kept above the others goes on top; any other goes under the first of those.
    auto at = open_.end();
    if (!window.keptAbove())
        at = std::find_if(open_.begin(), open_.end(), [](StackedWindow* open) { return open->keptAbove(); });
    open_.insert(at, &window);
}

bool WindowStack::closeTop() {
    // Takes in windows shown or hidden since the last update, so the back key meets the current
    // top.
    update();
    if (open_.empty()) return false;
    open_.back()->closeByBack();
    update();
    return true;
}
