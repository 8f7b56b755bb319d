#pragma once
#include <array>

#include "../engine/Colour.h"
#include "../engine/Component.h"

class Label;

// Turns with a round counter and a point per win: the current player's name, every player's
// score, and the current player's score in its own colour. A round ends when the turn passes
// from the last player back to player 1.
class PlayerManager : public Component {
public:
    int actualPlayer = 1;
    int compteurTour = 1;                       // the round, from 1
    Colour colorScoreActualPlayer{1, 0.82f, 0.4f, 1};  // set in the scene
    Colour colorScoreOtherPlayers{1, 1, 1, 1};         // set in the scene
    std::array<int, 8> scores{};
    std::array<Label*, 8> scoresText{};         // set in the scene
    int numberOfPlayers = 0;
    Label* nameOfActualPlayer = nullptr;         // set in the scene
    Label* toursText = nullptr;                  // set in the scene

    void start() override;
    // A point to the current player if isWin, then the next player's turn.
    void NextPlayer(bool isWin);

private:
    void DisplayScoreFields();
    void AddScore();
    void UpdateScore();
    void ColorScoreActualPlayer();
    void showRound();
    void showName();
};
