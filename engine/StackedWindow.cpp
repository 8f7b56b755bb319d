#include "StackedWindow.h"

#include <string>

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

void StackedWindow::setLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    changed();
}

void StackedWindow::awake() { context().windows.add(*this); }

void StackedWindow::onDestroy() { context().windows.remove(*this); }

void StackedWindow::render(View& view, ElementId id) { view.setAttribute(id, "data-layer", std::to_string(layer_)); }
