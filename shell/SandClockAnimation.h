#pragma once
#include "../engine/Component.h"
#include "../engine/widgets/Animation.h"

// On the loading window's hourglass: the hourglass turns by its own animation; this takes hold
// of it.
class SandClockAnimation : public Component {
public:
    Animation* iconAnimator = nullptr;

    void start() override { iconAnimator = sibling<Animation>(); }
};
