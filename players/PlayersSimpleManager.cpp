/*
 * Rotates the turn over the stored player count: with 3 players, 1, 2, 3, then 1.
 */
#include "PlayersSimpleManager.h"

#include "PlayerRoster.h"

void PlayersSimpleManager::start() {
    numberOfPlayers = PlayerRoster::count(services().store);
    actualPlayer = 1;
}

void PlayersSimpleManager::NextPlayer() { actualPlayer = PlayerRoster::next(actualPlayer, numberOfPlayers); }
