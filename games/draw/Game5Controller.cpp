/*
 * Plays the adjective game from a pile that refills itself: start loads the list of the stored
 * language and shows a first card, and each NextPlayer moves the turn and draws again. The
 * player's name follows through update, which reads actualPlayer.
 */
#include "Game5Controller.h"

#include "../../engine/widgets/Label.h"
#include "../../players/PlayerRoster.h"
#include "../GameContent.h"

void Game5Controller::start() {
    PreferenceStore& store = services().store;
    if (auto list = GameContent::load(*this, GameContent::pick(store, Lists::adjectifsFR, Lists::adjectifsEN)))
        adjectifs_.Fill(*list);
    else if (textAdverbe)
        textAdverbe->setText(GameContent::missingMessage(store));
    numberOfPlayers = PlayerRoster::count(store);
    actualPlayer = 1;
    GenerateAdverbe();
    update();
}

void Game5Controller::update() {
    if (textNamePlayer) textNamePlayer->setText(PlayerRoster::name(services().store, actualPlayer));
}

void Game5Controller::NextPlayer() {
    actualPlayer = PlayerRoster::next(actualPlayer, numberOfPlayers);
    GenerateAdverbe();
}

void Game5Controller::GenerateAdverbe() {
    if (adjectifs_.empty()) return;  // the list did not arrive: the message stays
    // With the pile's threshold of 5, the draw that takes it from 6 entries to 5 refills it, so an
    // adjective can return before those 5 have been seen.
    const std::string adjective = adjectifs_.Draw(services().random);
    if (textAdverbe) textAdverbe->setText(adjective);
}
