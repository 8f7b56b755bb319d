#pragma once
#include "../engine/Component.h"
#include "../engine/FrameClock.h"

// The home screen's footer offers to put the app on the phone's home screen, where the browser
// allows it: an install control where the browser has its own prompt, and on an iPhone, which
// has none, one line saying how, which the player can put away for good. Nothing of either once
// the app runs installed. The page is asked about once a second.
class InstallOffer : public Component {
public:
    SceneObject* installButton = nullptr;  // set in the scene: hidden unless the browser offers a prompt
    SceneObject* installHint = nullptr;    // set in the scene: hidden unless installing is by hand

    void update() override;
    // Bound to the install control: opens the browser's prompt.
    void Install();
    // Bound to the hint's control: the hint never shows again.
    void DismissHint();

private:
    // The first look waits a second, so the first frame leaves the page's footer as it stands.
    int framesToNextLook_ = FrameClock::framesPerSecond;
};
