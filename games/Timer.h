#pragma once
#include "../engine/Component.h"

class Label;

// A countdown shown during a turn: the whole seconds left, which stay at 0 once the time has
// run out. Running out makes the phone vibrate once and shows the time-up notice, for a player
// who does not feel the phone. Game 1's start button and game 2's needle start it.
class Timer : public Component {
public:
    float timer = 30;                // set in the scene: the full time, in seconds
    float actualTime = 0;            // the time left; ends a little below 0
    int actualTimeInt = 0;           // the whole seconds shown
    Label* chronoText = nullptr;     // set in the scene: the countdown display
    SceneObject* timeUp = nullptr;   // set in the scene: shown once the time has run out

    // Sets the full time.
    void start() override;
    // Shows the whole seconds left.
    void update() override;
    // Counts down from the time left, without setting it back to full: started after the time
    // has run out, it vibrates at once and ends.
    void StartCountDown();
    // Stops the countdown and sets the time back to full; it stays stopped until started again.
    void ResetChrono();
    // Whether a countdown is running.
    bool counting() const { return counting_; }

private:
    void showTimeUp(bool shown);

    int run_ = 0;  // the countdown now running; a reset makes the older one end at its next step
    bool counting_ = false;
};
