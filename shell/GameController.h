#pragma once
#include <string_view>

#include "../engine/Component.h"

// In every game scene: the back key returns home once no window is open, and buttons can jump
// to a named scene.
class GameController : public Component {
public:
    // Switches full-screen mode off and keeps the screen awake while the game is open.
    void start() override;
    // Lets the screen sleep again once the game is left.
    void onDestroy() override;
    // Loads the home screen when the back key went down this frame.
    void update() override;
    // A game scene answers the back key that no window took.
    bool wantsBackKey() const override { return true; }
    // Loads the named scene at once.
    void GoToScene(std::string_view scene);
    // Stops the button's animation and makes it fully opaque.
    void StopAnimationButton(SceneObject& button);
};
