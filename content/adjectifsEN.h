#pragma once
#include "ContentList.h"

// Adjectives of mood or manner for the adjective game, in English.
inline constexpr auto adjectifsEN = contentList<Lists::adjectifsEN.count>(
    "Happy", "Sad", "Leisurely", "Sure", "Natural", "Calm", "Fast", "Stressed", "Drunk", "Tired", "Mad",
    "Impatient", "Proud", "In Love", "Talkative", "Frustrated", "Nonchalant", "Hungry", "Hard of hearing", "Mute",
    "Discreet", "Shy", "Blinded", "Scum", "Fearful", "Exasperated", "Nostalgic", "Filled", "Affectionate",
    "Paranoid", "Confident", "Curious", "Relaxed", "Dazzled", "Moved", "Exhausted", "Cold", "Grumpy",
    "Uncomfortable", "Optimistic", "Pessimistic", "Sleepy", "Violent");
