#pragma once
#include "../engine/Component.h"
#include "../engine/SceneObject.h"

// Keeps an object shown: whatever hides it, it is shown again by the next frame.
class ActiveConstraint : public Component {
public:
    SceneObject* gameObjectToActivate = nullptr;  // set in the scene

    void update() override {
        if (gameObjectToActivate) gameObjectToActivate->setActive(true);
    }
};
