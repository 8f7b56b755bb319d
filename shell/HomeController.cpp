/*
 * Decides at start whether the first-launch window is due, and leaves the opening to update, which
 * can wait for another object to go.
 */
#include "HomeController.h"

#include "../engine/SceneObject.h"
#include "../engine/services/PreferenceStore.h"
#include "../engine/widgets/ModalWindow.h"
#include "PreferenceKeys.h"

void HomeController::start() {
    rulesAreShown = false;
    welcomePending_ = !services().store.hasKey(Keys::firstLaunch);
}

void HomeController::update() {
    // A null waitFor means there is nothing to wait for.
    if (!welcomePending_ || (waitFor && waitFor->activeInHierarchy())) return;
    // Cleared before opening, so later frames return above and the window is not opened again.
    welcomePending_ = false;
    ShowFirstMessage();
}

void HomeController::FirstOpeningDone() { services().store.setInt(Keys::firstLaunch, 1); }

void HomeController::ShowFirstMessage() {
    if (panelToShow) panelToShow->open();
}

void HomeController::ShowPanelWarning(SceneObject& panelWarning) {
    if (!rulesAreShown) panelWarning.setActive(true);
}
