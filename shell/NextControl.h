#pragma once
#include <vector>

#include "../engine/Component.h"

// The controls a screen's players use next, in the order the screen goes through them. When a
// window or the part of the screen that held the focus goes away, the first of them on screen
// takes the focus, so that a keyboard or a screen reader carries on from there instead of
// starting again from the top of the page.
class NextControl : public Component {
public:
    std::vector<SceneObject*> controls;  // set in the scene

    // Gives the focus to the first of the controls on screen; with none, nothing changes.
    void focus();
};
