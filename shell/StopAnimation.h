#pragma once
#include "../engine/Component.h"
#include "ButtonAnimation.h"

// On the home screen: stops a button's animation and makes it fully opaque.
class StopAnimation : public Component {
public:
    void StopAnimationButton(SceneObject& button) { stopButtonAnimation(button); }
};
