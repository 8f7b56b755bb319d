#pragma once
#include <deque>
#include <random>

#include "../../engine/services/RandomSource.h"

// Random integers for tests: scripted values first, in order, then a fixed-seed generator so
// that unscripted runs are repeatable. A scripted value outside the asked range is clamped.
class ScriptedRandom : public RandomSource {
public:
    int range(int min, int max) override;
    // Queues values to return next.
    void script(std::initializer_list<int> values) { scripted_.insert(scripted_.end(), values); }
    // Restarts the unscripted numbers from another seed.
    void seed(unsigned value) { generator_.seed(value); }
    // Number of draws made.
    int draws() const { return draws_; }

private:
    std::deque<int> scripted_;
    std::mt19937 generator_{20261223u};
    int draws_ = 0;
};
