#pragma once
#include "../engine/Component.h"

// On the home screen only, never in a game: once a new version of the app has arrived, a
// banner offers it, and its control reloads into it. The page is asked about once a second.
class UpdateOffer : public Component {
public:
    SceneObject* banner = nullptr;  // set in the scene: hidden until a new version waits

    void update() override;
    // Bound to the banner's control: replaces the running app by the new version.
    void Install();

private:
    int framesToNextLook_ = 0;
};
