/*
 * Works out the open windows by asking the known ones whether they are shown, so a window need not
 * report being shown or hidden.
 */
#include "WindowStack.h"

#include <algorithm>

#include "StackedWindow.h"

void WindowStack::add(StackedWindow& window) { known_.push_back(&window); }

void WindowStack::remove(StackedWindow& window) {
    std::erase(known_, &window);
    std::erase(open_, &window);
}

void WindowStack::update() {
    std::erase_if(open_, [](StackedWindow* window) { return !window->shown(); });
    for (StackedWindow* window : known_)
        if (window->shown() && std::find(open_.begin(), open_.end(), window) == open_.end()) push(*window);
}

void WindowStack::push(StackedWindow& window) {
    // A window kept above the others goes on top; any other goes under the first of those.
    auto at = open_.end();
    // With A and a kept-above K open, a new B goes in at K's place: A, B, K.
    if (!window.keptAbove())
        at = std::find_if(open_.begin(), open_.end(), [](StackedWindow* open) { return open->keptAbove(); });
    open_.insert(at, &window);
}

bool WindowStack::closeTop() {
    // Refreshed first, so a window hidden since the last update is not taken for the top one.
    update();
    if (open_.empty()) return false;
    open_.back()->closeByBack();
    update();
    return true;
}
