/*
 * Runs a countdown as a frame-by-frame sequence that lowers actualTime, while update separately
 * turns that time into the text shown. A sequence keeps the value run_ had when it was launched,
 * so a restart or a reset retires it at its next step.
 */
#include "Timer.h"

#include <string>

#include "../engine/FrameClock.h"
#include "../engine/SceneObject.h"
#include "../engine/services/Device.h"
#include "../engine/widgets/Label.h"

namespace {
constexpr int buzzMilliseconds = 300;
}

void Timer::start() {
    actualTime = timer;
    showTimeUp(false);
    update();
}

void Timer::update() {
    actualTimeInt = static_cast<int>(actualTime);  // toward zero: a hair below 0 still shows 0
    if (chronoText) chronoText->setText(std::to_string(actualTimeInt));
}

void Timer::StartCountDown() {
    // Without a new number, two starts in a row would leave two sequences subtracting from the
    // same time.
    const int run = ++run_;
    counting_ = true;
    startSequence([this, run] {
        if (run != run_) return SequenceStep::done();
        // Exactly 0 still loses one more frame, so the notice comes on the step after the time
        // drops below 0.
        if (actualTime >= 0) {
            actualTime -= FrameClock::frameDuration;
            return SequenceStep::nextFrame();
        }
        counting_ = false;
        services().device.vibrate(buzzMilliseconds);
        showTimeUp(true);
        return SequenceStep::done();
    });
}

void Timer::ResetChrono() {
    ++run_;
    counting_ = false;
    actualTime = timer;
    showTimeUp(false);
}

void Timer::showTimeUp(bool shown) {
    if (timeUp) timeUp->setActive(shown);
}
