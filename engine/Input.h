#pragma once

// Key state of the current frame.
class Input {
public:
    // True if the back key (Escape, or the phone's back button) went down during this frame.
    bool backKeyDown() const { return backKeyDown_; }
    // Takes this frame's press of the back key, so that one press does one thing: true if a
    // press came this frame and neither a window nor an earlier caller took it.
    bool consumeBackKey() {
        const bool down = backKeyDown_;
        backKeyDown_ = false;
        return down;
    }
    // Reports a press of the back key; it counts for the next frame stepped.
    void pressBackKey() { backKeyPending_ = true; }
    // Moves pending presses into the frame about to run.
    void beginFrame() {
        backKeyDown_ = backKeyPending_;
        backKeyPending_ = false;
    }

private:
    bool backKeyDown_ = false;
    bool backKeyPending_ = false;
};
