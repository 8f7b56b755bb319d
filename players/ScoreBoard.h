#pragma once
#include <array>

#include "texts/TextKeys.h"

class Label;
class PreferenceStore;
class SceneObject;

// The per-player score board the scored games share: a name, a score and a score button for
// each of eight players, shown for the first N.
namespace ScoreBoard {
// Shows the entries of players 1 to count with their names, and hides the others; each button
// is read out as buttonName, its {name} the player's. An empty score or button list (a board
// of names only) is skipped.
void display(const std::array<Label*, 8>& textScores, const std::array<SceneObject*, 8>& buttonScores,
             const std::array<SceneObject*, 8>& textPlayers, int count, PreferenceStore& store,
             Text buttonName = Text::score_point);
// One point to player (1 to 8), shown on that player's label only; any other number is
// ignored.
void addPoint(std::array<int, 8>& scores, const std::array<Label*, 8>& textScores, int player);
}  // namespace ScoreBoard
