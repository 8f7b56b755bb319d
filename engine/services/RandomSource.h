#pragma once

// Uniform random integers. The app never seeds it; tests script the sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer from min to max, both included (min <= max).
    virtual int range(int min, int max) = 0;
};
