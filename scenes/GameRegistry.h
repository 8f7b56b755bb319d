#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "GameDescriptor.h"

// One game of the collection as its home tile shows it, and the game itself, read from its
// descriptor.
struct GameEntry {
    std::string_view scene;
    const GameDescriptor* game;

    int number() const { return game->number; }
    Text title() const { return game->title; }              // on the tile and in the game's top bar
    Text line() const { return game->line; }                // the tile's short line
    Text description() const { return game->description; }  // the pop-up shown when a finger touches the tile

    // A descriptor without a builder is a game still coming: its tile says so.
    bool built() const { return game->build != nullptr; }
    // The game's picture, on its tile and on its card.
    std::string picture() const { return std::string(game->picture); }
    // The packaged files its scene fetches: the picture, its content lists in both languages,
    // its own texts (GameTextsFile), then the game's other files.
    std::vector<std::string> files() const;
};

// The fourteen games, in number order: the home tiles, the scene registry and the
// pre-rendered page all read this list.
std::span<const GameEntry> gameRegistry();
// Game n, 1 to 14 (any other n reads as the nearest).
const GameEntry& gameEntry(int number);

// What is wrong with a list of games, each fault on a line of its own: the game on each line
// must carry that line's number (1 for the first), and the list must hold all fourteen. Empty
// when the list is sound.
std::vector<std::string> registryFaults(std::span<const GameDescriptor* const> games);
// The games of the registry's list, in its order, for the check.
std::span<const GameDescriptor* const> registeredGames();
