/*
 * Gives a player with an empty stored name a numbered one: for player 3, {n} becomes 3.
 */
#include "PlayerRoster.h"

#include "texts/Texts.h"

namespace PlayerRoster {

std::string spokenName(PreferenceStore& store, int n) {
    std::string typed = name(store, n);
    if (!typed.empty()) return typed;
    return Texts::fill(Texts::of(store, Text::players_field), {{"n", std::to_string(n)}});
}

}  // namespace PlayerRoster
