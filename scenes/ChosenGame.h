#pragma once
#include <array>
#include <string>

#include "../engine/Component.h"

class Label;

// At the head of the players menu: the chosen game's title and its one-line description, in
// French and in English (the language switch shows one of each). The touch on a tile that asks
// for the description also opens this menu over it, so the menu says it where it can be read.
// It follows the game stored as chosen, however it was chosen.
class ChosenGame : public Component {
public:
    std::array<Label*, 2> title{};        // set in the scene: French, then English
    std::array<Label*, 2> description{};  // set in the scene: French, then English

    void start() override { update(); }
    void update() override;

private:
    std::string shown_;
};
