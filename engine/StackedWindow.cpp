#include "StackedWindow.h"

#include "WindowStack.h"

bool StackedWindow::shown() const { return !object().destroyed() && object().activeInHierarchy(); }

void StackedWindow::closeByBack() {
    if (close_)
        close_();
    else
        object().setActive(false);
}

void StackedWindow::awake() { context().windows.add(*this); }

void StackedWindow::onDestroy() { context().windows.remove(*this); }
