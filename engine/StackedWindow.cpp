#include "StackedWindow.h"

#include "World.h"

#include "WindowStack.h"

bool StackedWindow::shown() const {
    // A window of the scene built ahead is out of sight, whatever its own state.
    return !object().destroyed() && object().activeInHierarchy() && !object().world().waitsAhead(object());
}

void StackedWindow::closeByBack() {
    if (close_)
        close_();
    else
        object().setActive(false);
}

void StackedWindow::awake() { context().windows.add(*this); }

void StackedWindow::onDestroy() { context().windows.remove(*this); }
