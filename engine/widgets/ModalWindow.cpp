#include "ModalWindow.h"

#include "../Input.h"
#include "Button.h"

void ModalWindow::setCloseControl(Button& button) {
    button.onClick([this] { close(); });
}

void ModalWindow::mount(View& view, ElementId id, std::string_view) {
    view.setAttribute(id, "role", "dialog");
    view.setAttribute(id, "aria-modal", "true");
    view.setClass(id, "modal", true);
}

void ModalWindow::update() {
    if (closesOnBack_ && context().input.consumeBackKey()) close();
}
