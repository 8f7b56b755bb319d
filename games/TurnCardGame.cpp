/*
 * Fills the pile once at start, then moves the turn and draws a card on each pass. NextPlayer
 * changes the player's number without touching the name label, which update rewrites from that
 * number.
 */
#include "TurnCardGame.h"

#include "../engine/widgets/Label.h"
#include "../players/PlayerRoster.h"
#include "GameContent.h"

void TurnCardGame::start() {
    PreferenceStore& store = services().store;
    if (auto list = GameContent::load(*this, cards))
        pile_.Fill(*list);
    else if (Label* card = cardLabel())
        card->setText(GameContent::missingMessage(store));
    numberOfPlayers = PlayerRoster::count(store);
    actualPlayer = 1;
    drawCard();
    update();
}

void TurnCardGame::update() {
    if (textNamePlayer) textNamePlayer->setText(PlayerRoster::name(services().store, actualPlayer));
}

void TurnCardGame::NextPlayer() {
    actualPlayer = PlayerRoster::next(actualPlayer, numberOfPlayers);
    drawCard();
}

void TurnCardGame::drawCard() {
    // An empty pile means start left the missing message on the card; a draw would give an empty
    // entry and wipe it.
    if (pile_.empty()) return;
    const std::string card = pile_.Draw(services().random);
    if (Label* shown = cardLabel()) shown->setText(card);
}
