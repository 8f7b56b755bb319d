#pragma once
#include "../TurnCardGame.h"

// The Shrink: each turn shows whose turn it is and a rule that the patient keeps to while the
// Shrink asks questions to find it.
class Game9Controller : public TurnCardGame {
public:
    Label* textRegle = nullptr;  // set in the scene: the rule drawn last

    Game9Controller() : TurnCardGame(5) {}
    // Draws a new rule.
    void GenerateRegles() { drawCard(); }
    Order sourceOrder() const override { return game9; }
    const DrawPile<std::string>& regles() const { return pile(); }

private:
    Label* cardLabel() const override { return textRegle; }
};
