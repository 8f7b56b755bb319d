#pragma once
#include <span>
#include <string>
#include <string_view>

#include "GameDescriptor.h"

// One game of the collection as its home tile shows it, and the game itself once it has
// landed.
struct GameEntry {
    int number;
    std::string_view scene;
    Text title;        // on the tile and in the game's top bar
    Text line;         // the tile's short line
    Text description;  // the pop-up shown when a finger touches the tile
    const GameDescriptor* game;  // null while the game is coming soon

    bool built() const { return game != nullptr; }
    // The game's picture, on its tile and on its card.
    std::string picture() const { return "img/game" + std::to_string(number) + ".webp"; }
    // The packaged files its scene fetches: the picture, its content lists in both languages,
    // its own texts (GameTextsFile), then the game's other files.
    std::vector<std::string> files() const;
};

// The fourteen games, in number order: the home tiles, the scene registry and the
// pre-rendered page all read this list.
std::span<const GameEntry> gameRegistry();
// Game n, 1 to 14 (any other n reads as the nearest).
const GameEntry& gameEntry(int number);
