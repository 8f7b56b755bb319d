#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../content/Lists.h"

class Component;
class PreferenceStore;
struct GameList;

// The content lists of a game, read from the files that arrived with its scene.
namespace GameContent {
// The entries of the list, or nothing if its file did not arrive, is malformed or is empty.
std::optional<std::vector<std::string>> load(const Component& game, const ListInfo& list);
// The entries of the game's list in the stored language.
std::optional<std::vector<std::string>> load(const Component& game, const GameList& list);
// What a game shows in place of its card when its list is missing, in the stored language.
std::string_view missingMessage(PreferenceStore& store);
}  // namespace GameContent
