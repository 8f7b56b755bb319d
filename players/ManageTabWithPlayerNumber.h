#pragma once
#include <array>
#include <vector>

#include "../engine/Component.h"

class Label;

// A per-player tab bar: one tab shown per player, captioned with the players' names.
class ManageTabWithPlayerNumber : public Component {
public:
    std::array<SceneObject*, 8> tabs{};               // set in the scene; tab i is player i + 1
    std::vector<Label*> textsNamePlayers;             // set in the scene; normal captions
    std::vector<Label*> textsNamePlayersHighlighted;  // set in the scene; highlighted captions
    int numberOfPlayers = 0;

    void start() override;

private:
    void DisplayTabs();
    void PutName();
};
