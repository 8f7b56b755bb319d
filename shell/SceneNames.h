#pragma once
#include <array>
#include <string_view>

// Every scene's name, written once: the home tiles, the scene registry and the launch all take
// them from here, so a misspelt scene is a compile error.
namespace SceneNames {
inline constexpr std::string_view home = "Home";
inline constexpr int gameCount = 14;
inline constexpr std::array<std::string_view, gameCount> games{
    "Game1", "Game2", "Game3", "Game4", "Game5", "Game6", "Game7",
    "Game8", "Game9", "Game10", "Game11", "Game12", "Game13", "Game14"};

// Not usable at compile time, so that naming a game outside 1 to 14 does not compile.
inline void noSuchGame() {}

// The scene of game n, 1 to 14; any other n does not compile.
consteval std::string_view game(int n) {
    if (n < 1 || n > gameCount) noSuchGame();
    return games[static_cast<std::size_t>(n - 1)];
}
}  // namespace SceneNames
