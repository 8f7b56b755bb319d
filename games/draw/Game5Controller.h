#pragma once
#include <string>

#include "../../engine/Component.h"
#include "../../players/CurrentPlayerSource.h"
#include "DrawPile.h"

class Label;

// The adjective guessing game: each turn shows whose turn it is and an adjective of mood or
// manner, drawn without repeats; passing the turn shows the next player and a new adjective.
class Game5Controller : public Component, public CurrentPlayerSource {
public:
    Label* textAdverbe = nullptr;     // set in the scene: the adjective drawn last
    Label* textNamePlayer = nullptr;  // set in the scene: the current player's name
    int actualPlayer = 1;             // the current player, from 1
    int numberOfPlayers = 0;

    // Picks the list of the stored language, reads the players and shows the first adjective.
    void start() override;
    // Shows the current player's name.
    void update() override;
    // Passes the turn to the next player and draws a new adjective.
    void NextPlayer();
    // Draws a new adjective.
    void GenerateAdverbe();
    int currentPlayer() const override { return actualPlayer; }
    Order sourceOrder() const override { return game5; }
    // The pile of adjectives.
    const DrawPile<std::string>& adjectifs() const { return adjectifs_; }

private:
    DrawPile<std::string> adjectifs_{5};
};
