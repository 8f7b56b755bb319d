#pragma once
#include <string>

#include "../engine/Component.h"
#include "../players/CurrentPlayerSource.h"
#include "../scenes/GameDescriptor.h"
#include "DrawPile.h"

class Label;

// A turn-and-card game: each turn shows whose turn it is and a card drawn without repeats
// from the game's list; passing the turn shows the next player (after the last, player 1) and
// a new card. The adjectives and The Shrink are this game with their own names.
class TurnCardGame : public Component, public CurrentPlayerSource {
public:
    Label* textNamePlayer = nullptr;  // set in the scene: the current player's name
    GameList cards;                   // set in the scene, from the game's descriptor
    int actualPlayer = 1;             // the current player, from 1
    int numberOfPlayers = 0;

    // Reads the list of the stored language and the players, and shows the first card.
    void start() override;
    // Shows the current player's name.
    void update() override;
    // Passes the turn to the next player and draws a new card.
    void NextPlayer();
    int currentPlayer() const override { return actualPlayer; }

protected:
    explicit TurnCardGame(std::size_t threshold) : pile_(threshold) {}
    // The label showing the card, named after the game's own field.
    virtual Label* cardLabel() const = 0;
    // Draws a new card and shows it; nothing if the list did not arrive (its message stays).
    void drawCard();
    const DrawPile<std::string>& pile() const { return pile_; }

private:
    DrawPile<std::string> pile_;
};
