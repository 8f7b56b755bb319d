#pragma once
#include "../../engine/Component.h"

// The needle (game 2's arrow): a spin turns it by a share of the progress still missing every
// frame, so it slows down and stops by itself. Counted in the engine's fixed frames, a spin
// lasts the same on any screen. 0.7 s after the last turning frame the answer buttons show,
// the score keeper learns that the needle has stopped, a theme and a letter are drawn in the
// challenge window and the countdown starts again from its full time.
class AiguilleController : public Component {
public:
    SceneObject* aiguille = nullptr;   // set in the scene: the needle, turning about its centre
    SceneObject* buttonYes = nullptr;  // set in the scene: the answer buttons, hidden at start
    SceneObject* buttonNo = nullptr;
    float actualTime = 0;              // the progress of the spin, in degrees
    float randomDurationRotZ = 0;      // the progress the spin aims at, 500 to 2079
    float diffTime = 0;                // the progress still missing at the latest frame
    float speed = 3;
    bool started = false;              // true while the needle turns

    // The share of the missing progress turned each frame, per unit of speed.
    static constexpr float turnRate = 0.005f;
    // A spin ends on the first frame at which the missing progress is this or less.
    static constexpr float stopWithin = 30;
    // The wait between the last turning frame and the challenge.
    static constexpr double challengeDelay = 0.7;

    void start() override;
    // Turns the needle while it spins, and ends the spin once little is missing.
    void update() override;
    // Starts a spin from wherever the needle stands; a spin under way starts afresh, and a
    // challenge still waiting to open waits for this spin instead.
    void StartRotation();

    // The z component of the needle's rotation as a quaternion, for a rotation of that many
    // degrees clockwise on screen.
    static float quaternionZ(float clockwiseDegrees);

private:
    void endOfSpin();
};
