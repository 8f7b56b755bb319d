#pragma once
#include "../../engine/Component.h"
#include "../../players/CurrentPlayerSource.h"
#include "DrawPile.h"

class Label;

// The Shrink: each turn shows whose turn it is and a rule, drawn without repeats, that the
// patient keeps to while the Shrink asks questions to find it.
class Game9Controller : public Component, public CurrentPlayerSource {
public:
    Label* textRegle = nullptr;       // set in the scene: the rule drawn last
    Label* textNamePlayer = nullptr;  // set in the scene: the current player's name
    int actualPlayer = 1;
    int numberOfPlayers = 0;

    // Picks the rules of the stored language, reads the players and shows the first rule.
    void start() override;
    // Shows the current player's name.
    void update() override;
    // Passes the turn and draws a new rule.
    void NextPlayer();
    // Draws a new rule.
    void GenerateRegles();

    int currentPlayer() const override { return actualPlayer; }
    Order sourceOrder() const override { return game9; }
    const DrawPile<std::string>& regles() const { return regles_; }

private:
    DrawPile<std::string> regles_{5};
};
