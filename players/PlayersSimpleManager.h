#pragma once
#include "../engine/Component.h"
#include "CurrentPlayerSource.h"

// The bare turn rotation: player 1 first, then each in number order, player 1 after the last.
class PlayersSimpleManager : public Component, public CurrentPlayerSource {
public:
    int actualPlayer = 1;
    int numberOfPlayers = 0;

    void start() override;
    // Passes the turn to the next player.
    void NextPlayer();

    int currentPlayer() const override { return actualPlayer; }
    Order sourceOrder() const override { return playersSimpleManager; }
};
