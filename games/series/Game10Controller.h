#pragma once
#include <array>
#include <string>
#include <vector>

#include "../../engine/Component.h"
#include "../../scenes/GameDescriptor.h"
#include "../DrawPile.h"

class Label;

// The rule series: the group counts aloud towards 21 and every new series adds a rule, up to
// four: a condition on the number said followed by an action, then a special rule that
// changes the count itself, then two more conditions with actions. Conditions and actions
// drawn are used up for the visit, so no series repeats one. Each player has three lives to
// start with, and a counter that goes on below zero.
class Game10Controller : public Component {
public:
    std::array<SceneObject*, 4> reglesText{};  // set in the scene: the rule slots, each with a label
    std::array<Label*, 8> textsScores{};       // set in the scene: the players' lives
    GameList actions, conditions, specials;    // set in the scene, from the game's descriptor
    int nbreRegleAfficher = 0;                 // series started since the screen opened
    std::array<int, 8> lifes{3, 3, 3, 3, 3, 3, 3, 3};

    // Picks the lists of the stored language and shows the first rule.
    void start() override;
    // Adds the rule of the next series; from the fifth series on, nothing changes.
    void NextSeries();
    // One life less for that player (1 to 8), shown on that player's label.
    void LostALife(int player);

    // The actions and conditions that can still be drawn, and the special rules.
    const std::vector<std::string>& regles() const { return regles_.working(); }
    const std::vector<std::string>& nombres() const { return nombres_.working(); }
    const std::vector<std::string>& reglesSpecials() const { return reglesSpecials_; }

private:
    void show(std::size_t slot, const std::string& rule);

    // Drawn from without a refill: a visit takes three of each at most.
    DrawPile<std::string> regles_{0}, nombres_{0};
    std::vector<std::string> reglesSpecials_;
};
