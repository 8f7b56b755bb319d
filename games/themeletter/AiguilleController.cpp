#include "AiguilleController.h"

#include <numbers>

#include "../../engine/FrameClock.h"
#include "../../engine/SceneObject.h"
#include "../../engine/Trigonometry.h"
#include "../../engine/services/RandomSource.h"
#include "../../players/ScoreManager.h"
#include "../Timer.h"
#include "GageController.h"

namespace {
constexpr int shortestSpin = 500;
constexpr int longestSpin = 2079;
}  // namespace

void AiguilleController::start() {
    started = false;
    diffTime = 0;
}

float AiguilleController::quaternionZ(float clockwiseDegrees) {
    // The turn about the axis through the screen, counterclockwise positive, is the opposite of
    // the clockwise rotation the page draws; z is the sine of half of it.
    const double radians = -static_cast<double>(clockwiseDegrees) * std::numbers::pi / 180.0;
    return static_cast<float>(Trigonometry::sine(radians / 2));
}

void AiguilleController::update() {
    if (started && actualTime < randomDurationRotZ) {
        diffTime = randomDurationRotZ - actualTime;
        const float step = turnRate * speed * diffTime;
        if (aiguille) {
            // A turn by q − step counterclockwise: a clockwise step, offset by the quaternion's z.
            const float counterclockwise = quaternionZ(aiguille->rotation()) - step;
            aiguille->setRotation(aiguille->rotation() - counterclockwise);
        }
        actualTime += step;
    }
    if (started && diffTime <= stopWithin) {
        started = false;
        // The challenge comes a whole 0.7 s of frames after this last turning frame. A wait
        // started during a frame counts that frame as its first, so the clock has the last word.
        const std::uint64_t stoppedAt = context().clock.frame;
        const auto delay = static_cast<std::uint64_t>(FrameClock::framesFor(challengeDelay));
        bool waited = false;
        startSequence([this, stoppedAt, delay, waited]() mutable {
            if (!waited) {
                waited = true;
                return SequenceStep::wait(challengeDelay);
            }
            if (context().clock.frame - stoppedAt < delay) return SequenceStep::nextFrame();
            endOfSpin();
            return SequenceStep::done();
        });
    }
}

void AiguilleController::StartRotation() {
    stopAllSequences();
    randomDurationRotZ = static_cast<float>(services().random.range(shortestSpin, longestSpin));
    actualTime = 0;
    started = true;
}

void AiguilleController::endOfSpin() {
    if (buttonYes) buttonYes->setActive(true);
    if (buttonNo) buttonNo->setActive(true);
    if (auto* score = sibling<ScoreManager>()) score->aiguilleIsStopped = true;
    if (auto* gage = sibling<GageController>()) gage->ShowGage();
    if (auto* timer = sibling<Timer>()) {
        timer->ResetChrono();
        timer->StartCountDown();
    }
    actualTime = 0;
}
