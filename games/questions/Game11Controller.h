#pragma once
#include "../TurnCardGame.h"

// The question game: each turn shows whose turn it is and a prompt asking that player to name
// two or three things on a theme. The score keeper beside it follows its current player.
class Game11Controller : public TurnCardGame {
public:
    Label* textQuestion = nullptr;  // set in the scene: the prompt drawn last

    Game11Controller() : TurnCardGame(3) {}
    // Draws a new prompt for the same player.
    void GenerateQuestion() { drawCard(); }
    Order sourceOrder() const override { return game11; }
    const DrawPile<std::string>& questions() const { return pile(); }

private:
    Label* cardLabel() const override { return textQuestion; }
};
