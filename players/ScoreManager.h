#pragma once
#include <array>

#include "../engine/Colour.h"
#include "../engine/Component.h"

class Label;

// Per-player scores for a game in which another component keeps the turn: every frame it takes
// the current player from that component, and a win goes to the player it took, which is the
// player whose turn just ended when one button both reports the win and moves the turn. With
// needConditionToAddScore, a win counts only once the needle has stopped since the last point.
class ScoreManager : public Component {
public:
    std::array<int, 8> scores{};
    int numberOfPlayers = 0;
    std::array<Label*, 8> scoresText{};          // set in the scene
    bool needConditionToAddScore = false;        // set in the scene
    Colour colorScoreActualPlayer{1, 0.82f, 0.4f, 1};  // set in the scene
    static constexpr Colour otherPlayersColour{1, 1, 1, 1};  // white
    bool aiguilleIsStopped = false;              // set by the needle

    void start() override;
    // Takes the current player from its source and recolours the score labels.
    void update() override;
    // Takes the current player from its source now, for a win reported before the next frame
    // (two taps landing in one frame each score the player whose turn it was).
    void takeCurrentPlayer();
    // A point to the current player as last taken, if allowed; the turn does not move.
    void NextPlayer(bool isWin);
    // The current player as last taken; 0 before any source was seen.
    int actualPlayerSeen() const { return actualPlayer; }

private:
    void DisplayScoreFields();
    void AddScore();
    void UpdateScore();
    void ColorScoreActualPlayer();

    int actualPlayer = 0;
};
