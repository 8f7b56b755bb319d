#pragma once
#include <array>

#include "../../engine/Component.h"
#include "../../scenes/GameDescriptor.h"
#include "../DrawPile.h"

class Label;

// The joke duel: one joke at a time, drawn without repeats, and a score and a point button for
// every player. There are no turns.
class Game8Controller : public Component {
public:
    std::array<Label*, 8> textScores{};          // set in the scene
    std::array<SceneObject*, 8> buttonScores{};  // set in the scene
    std::array<SceneObject*, 8> textPlayers{};   // set in the scene
    Label* textJoke = nullptr;                   // set in the scene: the joke drawn last
    GameList cards;                              // set in the scene, from the game's descriptor
    std::array<int, 8> scores{};
    int numberOfPlayers = 0;

    // Picks the jokes of the stored language, shows the players' entries and the first joke.
    void start() override;
    // Draws a new joke.
    void GenerateJoke();
    // One point to that player (1 to 8).
    void AddScore(int player);

    const DrawPile<std::string>& jokes() const { return jokes_; }

private:
    void DisplayPlayer();
    DrawPile<std::string> jokes_{10};
};
