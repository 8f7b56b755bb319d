#pragma once
#include "../engine/Component.h"
#include "../engine/SceneObject.h"
#include "../engine/widgets/Button.h"

// Keeps a control's expanded state (aria-expanded) in step with the panel it opens, however
// the panel was opened or closed (its control, the back key, a tap beside it).
class ExpandedState : public Component {
public:
    Button* control = nullptr;   // set in the scene
    SceneObject* panel = nullptr;  // set in the scene

    void update() override {
        if (control && panel) control->setExpanded(panel->activeSelf());
    }
};
