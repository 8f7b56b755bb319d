#pragma once
#include <string>

#include "../engine/services/PreferenceStore.h"
#include "../shell/PreferenceKeys.h"

// The players as stored: a count under "NumberOfPlayers" and a name under "Player" + n.
namespace PlayerRoster {
inline constexpr int minPlayers = 2;
inline constexpr int maxPlayers = 8;  // every per-player list holds eight entries

// A player count kept within what the per-player lists hold, 2 to 8. A damaged or hand-edited
// store (0, 9, a negative number, a value of another type) must never index past them.
inline int clampCount(int count) { return count < minPlayers ? minPlayers : count > maxPlayers ? maxPlayers : count; }
// The stored player count, kept within 2 to 8.
inline int count(PreferenceStore& store) { return clampCount(store.getInt(Keys::numberOfPlayers)); }
// The name of player n (from 1), exactly as typed; empty if never typed.
inline std::string name(PreferenceStore& store, int n) { return store.getString(Keys::player(n)); }
// The name a control or a window reads out for player n: the name as typed, or, when none was
// typed, "Joueur n" ("Player n") in the stored language.
std::string spokenName(PreferenceStore& store, int n);
// The player after the given one: after the last comes player 1.
inline int next(int player, int count) { return player + 1 > count ? 1 : player + 1; }
}  // namespace PlayerRoster
