#pragma once
#include <array>

#include "../../engine/Component.h"

class Label;

// Writes the players' names beside their markers on game 2's board: for each player count,
// the name labels of that block's markers, entry i for player i + 1.
class MarkerNames : public Component {
public:
    std::array<std::array<Label*, 8>, 7> names{};  // set in the scene: block N − 2, player i + 1

    void start() override;
};
