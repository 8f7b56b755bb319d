#pragma once
#include "../engine/Component.h"

class ModalWindow;

// The home screen's first-launch window, shown on every start until dismissed once, and the
// rules flag that refuses navigation while the home rules are on screen.
class HomeController : public Component {
public:
    ModalWindow* panelToShow = nullptr;  // set in the scene: the first-launch window
    bool rulesAreShown = false;          // cleared at start; the app itself never sets it

    // Clears the flag and opens the first-launch window unless it was dismissed before.
    void start() override;
    // Stores "FirstLaunch" = 1; bound to the control that closes the first-launch window.
    void FirstOpeningDone();
    // Opens the first-launch window.
    void ShowFirstMessage();
    // Shows the warning panel, unless the home rules are on screen.
    void ShowPanelWarning(SceneObject& panelWarning);
};
