#pragma once
#include "Callback.h"

// What a timed sequence does after a step: run again next frame, wait, or end.
struct SequenceStep {
    enum class Kind { NextFrame, Wait, Done } kind = Kind::Done;
    double seconds = 0;

    static SequenceStep nextFrame() { return {Kind::NextFrame, 0}; }
    static SequenceStep wait(double seconds) { return {Kind::Wait, seconds}; }
    static SequenceStep done() { return {Kind::Done, 0}; }
};

// Timed work that resumes on later frames (a countdown, a background load, a delayed step).
// It belongs to the component that started it and stops with it.
class Sequence {
public:
    using StepFunction = Callback<SequenceStep()>;

    explicit Sequence(StepFunction step) : step_(std::move(step)) {}
    // Runs the first step at once.
    void begin() { schedule(step_()); }
    // Advances by one frame, running the next step when its wait is over.
    void tick() {
        if (finished_) return;
        if (framesToWait_ > 0 && --framesToWait_ > 0) return;
        schedule(step_());
    }
    // Ends the sequence; no further step runs.
    void stop() { finished_ = true; }
    // Whether the sequence has ended.
    bool finished() const { return finished_; }

private:
    void schedule(SequenceStep next);

    StepFunction step_;
    int framesToWait_ = 0;
    bool finished_ = false;
};
