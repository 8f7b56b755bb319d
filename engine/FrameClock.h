#pragma once
#include <cstdint>

// The engine's own time: a fixed 60 frames per second, whatever the screen's refresh rate.
struct FrameClock {
    static constexpr int framesPerSecond = 60;
    static constexpr float frameDuration = 1.0f / framesPerSecond;
    std::uint64_t frame = 0;  // frames stepped since the engine started

    // Seconds elapsed since the engine started.
    double seconds() const { return static_cast<double>(frame) / framesPerSecond; }
    // The whole number of frames that last at least the given time.
    static int framesFor(double seconds);
};
