#pragma once
#include <array>

#include "../../engine/Component.h"
#include "../../players/CurrentPlayerSource.h"
#include "DrawPile.h"

class Label;

// The famous character game: each turn shows whose turn it is and a famous character, drawn
// without repeats; every player has a score and a button that gives them a point at any time.
class Game6Controller : public Component, public CurrentPlayerSource {
public:
    Label* textPersonnage = nullptr;  // set in the scene: the character drawn last
    Label* textNamePlayer = nullptr;  // set in the scene: the current player's name
    int actualPlayer = 1;
    int numberOfPlayers = 0;
    std::array<int, 8> scores{};
    std::array<Label*, 8> textScores{};         // set in the scene
    std::array<SceneObject*, 8> buttonScores{};  // set in the scene
    std::array<SceneObject*, 8> textPlayers{};   // set in the scene

    // Picks the list of the stored language, reads the players, shows the first character
    // and the players' entries.
    void start() override;
    // Shows the current player's name.
    void update() override;
    // Passes the turn and draws a new character.
    void NextPlayer();
    // Draws a new character.
    void GenerateAdverbe();
    // One point to that player (1 to 8).
    void AddScore(int player);

    int currentPlayer() const override { return actualPlayer; }
    Order sourceOrder() const override { return game6; }
    const DrawPile<std::string>& personnages() const { return personnages_; }

private:
    void DisplayPlayer();
    DrawPile<std::string> personnages_{5};
};
