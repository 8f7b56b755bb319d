/*
 * Counts the draw, then answers from the queue's front; scripted answers leave the generator's
 * sequence where it was.
 */
#include "ScriptedRandom.h"

#include <algorithm>

int ScriptedRandom::range(int min, int max) {
    ++draws_;
    if (!scripted_.empty()) {
        const int value = scripted_.front();
        scripted_.pop_front();
        return std::clamp(value, min, max);
    }
    return std::uniform_int_distribution<int>(min, max)(generator_);
}
