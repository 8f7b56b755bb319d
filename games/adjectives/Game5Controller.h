#pragma once
#include "../TurnCardGame.h"

// The adjective guessing game: each turn shows whose turn it is and an adjective of mood or
// manner for the others to act out.
class Game5Controller : public TurnCardGame {
public:
    Label* textAdverbe = nullptr;  // set in the scene: the adjective drawn last

    Game5Controller() : TurnCardGame(5) {}
    // Draws a new adjective.
    void GenerateAdverbe() { drawCard(); }
    Order sourceOrder() const override { return game5; }
    // The pile of adjectives.
    const DrawPile<std::string>& adjectifs() const { return pile(); }

private:
    Label* cardLabel() const override { return textAdverbe; }
};
