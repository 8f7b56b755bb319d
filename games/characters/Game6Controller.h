#pragma once
#include <array>

#include "../TurnCardGame.h"

// The famous character game: the turn-and-card game with a famous character on the card, and
// a score and a button that gives a point at any time for every player.
class Game6Controller : public TurnCardGame {
public:
    Label* textPersonnage = nullptr;  // set in the scene: the character drawn last
    std::array<int, 8> scores{};
    std::array<Label*, 8> textScores{};         // set in the scene
    std::array<SceneObject*, 8> buttonScores{};  // set in the scene
    std::array<SceneObject*, 8> textPlayers{};   // set in the scene

    Game6Controller() : TurnCardGame(5) {}
    // Shows the first character and the players' entries.
    void start() override;
    // Draws a new character.
    void GenerateAdverbe() { drawCard(); }
    // One point to that player (1 to 8).
    void AddScore(int player);

    Order sourceOrder() const override { return game6; }
    const DrawPile<std::string>& personnages() const { return pile(); }

private:
    Label* cardLabel() const override { return textPersonnage; }
};
