#pragma once
#include "../engine/Component.h"

class ModalWindow;

// The home screen's first-launch window, shown on every start until dismissed once, and the
// rules flag that refuses navigation while the home rules are on screen.
class HomeController : public Component {
public:
    ModalWindow* panelToShow = nullptr;  // set in the scene: the first-launch window
    bool rulesAreShown = false;          // cleared at start; the app itself never sets it
    SceneObject* waitFor = nullptr;      // set in the scene: the consent dialog, which comes first

    // Clears the flag; the first-launch window opens unless it was dismissed before, once the
    // consent dialog is out of the way, so that one window shows at a time.
    void start() override;
    // Opens the first-launch window once nothing it waits for is on screen.
    void update() override;
    // Stores "FirstLaunch" = 1; bound to the control that closes the first-launch window.
    void FirstOpeningDone();
    // Opens the first-launch window.
    void ShowFirstMessage();
    // Shows the warning panel, unless the home rules are on screen.
    void ShowPanelWarning(SceneObject& panelWarning);

private:
    bool welcomePending_ = false;
};
