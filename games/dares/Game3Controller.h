#pragma once
#include <array>
#include <string>
#include <vector>

#include "../../engine/Component.h"
#include "../../players/CurrentPlayerSource.h"
#include "../../scenes/GameDescriptor.h"

class Label;

// The dares game: whose turn it is and a dare drawn at random from the whole list each time,
// so the same dare may come up twice in a row. Every player has a score and a button that
// gives them a point at any time, outside the turn order. The dares are French in both
// languages.
class Game3Controller : public Component, public CurrentPlayerSource {
public:
    GameList cards;                              // set in the scene, from the game's descriptor
    Label* textNamePlayer = nullptr;             // set in the scene: the current player's name
    Label* textGages = nullptr;                  // set in the scene: the dare drawn last
    std::array<SceneObject*, 8> buttonScores{};  // set in the scene
    std::array<SceneObject*, 8> textPlayers{};   // set in the scene
    std::array<Label*, 8> textScores{};          // set in the scene
    std::array<int, 8> scores{};
    int numberOfPlayers = 0;
    int actualPlayer = 1;                        // the current player, from 1

    // Draws the first dare, then reads the players and shows their entries.
    void start() override;
    // Shows the current player's name.
    void update() override;
    // Passes the turn to the next player (after the last, player 1) and draws a new dare.
    void NextPlayer();
    // One point to that player (1 to 8); the turn does not move.
    void AddScore(int player);

    int currentPlayer() const override { return actualPlayer; }
    Order sourceOrder() const override { return game3; }
    // The dares as read from the game's list; empty if the list did not arrive.
    const std::vector<std::string>& gages() const { return gages_; }

private:
    void GenerateGage();
    void DisplayPlayer();

    std::vector<std::string> gages_;
};
