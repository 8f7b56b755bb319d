#pragma once
#include <array>
#include <vector>

#include "../engine/Component.h"
#include "texts/TextKeys.h"

class Label;

// Per-player score buttons with no notion of turn: any player can be given a point at any time.
class IndividualScoreManager : public Component {
public:
    std::vector<SceneObject*> buttonScores;  // set in the scene: eight, or none
    std::array<SceneObject*, 8> textPlayers{};  // set in the scene: the name labels
    std::array<int, 8> scores{};
    std::vector<Label*> textScores;          // set in the scene: eight, or none
    Text buttonName = Text::score_point;     // what each button reads out, {name} its player's
    int numberOfPlayers = 0;

    void start() override;
    // One point to that player (1 to 8).
    void AddScore(int player);

private:
    void DisplayPlayer();
};
