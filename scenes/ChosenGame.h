#pragma once
#include <array>
#include <string_view>

#include "../engine/Component.h"

class Label;

// At the head of the players menu: the chosen game's title and its one-line description, in
// French and in English (the language switch shows one of each). The touch on a tile that asks
// for the description also opens this menu over it, so the menu says it where it can be read.
// It shows the game stored as chosen when the menu first opens, then each game chosen after.
class ChosenGame : public Component {
public:
    std::array<Label*, 2> title{};        // set in the scene: French, then English
    std::array<Label*, 2> description{};  // set in the scene: French, then English

    void start() override;
    // Shows the game whose scene is named (nothing changes for a name no game has).
    void show(std::string_view scene);
};
