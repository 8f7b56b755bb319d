/*
 * Opens and closes a window object through its active flag; the back key and the close button both
 * go through close(), so listeners hear of either.
 */
#include "ModalWindow.h"

#include "../StackedWindow.h"
#include "Button.h"
#include "Dialog.h"

void ModalWindow::setWindow(SceneObject& window) {
    window_ = &window;
    dialog_ = window.getComponent<Dialog>();
    if (!dialog_) dialog_ = &window.addComponent<Dialog>();
    window.addComponent<StackedWindow>().onBack([this] { close(); });
    window.setActive(false);
}

void ModalWindow::open() {
    if (window_) window_->setActive(true);
}

void ModalWindow::close() {
    // Keeps listeners from being called for a window already closed or never set.
    if (!isOpen()) return;
    window_->setActive(false);
    for (auto& listener : closed_) listener();
}

bool ModalWindow::isOpen() const { return window_ && window_->activeInHierarchy(); }

void ModalWindow::setCloseControl(Button& button) {
    button.onClick([this] { close(); });
}
