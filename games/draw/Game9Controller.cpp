/*
 * Runs a rule-drawing game by turns: start() fills the pile and reads the player count, and
 * NextPlayer() moves the turn on before it draws, so each new rule belongs to the new player. The
 * name on screen changes only through update().
 */
#include "Game9Controller.h"

#include "../../engine/widgets/Label.h"
#include "../../players/PlayerRoster.h"
#include "../GameContent.h"

void Game9Controller::start() {
    PreferenceStore& store = services().store;
    if (auto list = GameContent::load(*this, GameContent::pick(store, Lists::reglesFR, Lists::reglesEN)))
        regles_.Fill(*list);
    else if (textRegle)
        textRegle->setText(GameContent::missingMessage(store));
    numberOfPlayers = PlayerRoster::count(store);
    actualPlayer = 1;
    GenerateRegles();
    update();
}

void Game9Controller::update() {
    if (textNamePlayer) textNamePlayer->setText(PlayerRoster::name(services().store, actualPlayer));
}

void Game9Controller::NextPlayer() {
    actualPlayer = PlayerRoster::next(actualPlayer, numberOfPlayers);
    GenerateRegles();
}

void Game9Controller::GenerateRegles() {
    // An empty pile leaves the label alone, so the message start() shows when no list loads stays
    // on screen.
    if (regles_.empty()) return;
    const std::string rule = regles_.Draw(services().random);
    if (textRegle) textRegle->setText(rule);
}
