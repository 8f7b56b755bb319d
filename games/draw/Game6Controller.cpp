/*
 * Plays the character game: cards come from a self-refilling pile as the turn passes, while points
 * go to any player through AddScore without moving the turn. The number of players read at start
 * drives both the turn order and the score board.
 */
#include "Game6Controller.h"

#include "../../engine/widgets/Label.h"
#include "../../players/PlayerRoster.h"
#include "../../players/ScoreBoard.h"
#include "../GameContent.h"

void Game6Controller::start() {
    PreferenceStore& store = services().store;
    if (auto list = GameContent::load(*this, GameContent::pick(store, Lists::personnagesFR, Lists::personnagesEN)))
        personnages_.Fill(*list);
    else if (textPersonnage)
        textPersonnage->setText(GameContent::missingMessage(store));
    numberOfPlayers = PlayerRoster::count(store);
    actualPlayer = 1;
    GenerateAdverbe();
    // Must follow the count above, which tells the board how many players to show.
    DisplayPlayer();
    update();
}

void Game6Controller::update() {
    if (textNamePlayer) textNamePlayer->setText(PlayerRoster::name(services().store, actualPlayer));
}

void Game6Controller::NextPlayer() {
    actualPlayer = PlayerRoster::next(actualPlayer, numberOfPlayers);
    GenerateAdverbe();
}

void Game6Controller::GenerateAdverbe() {
    // Returning here keeps the missing message that start put on the card.
    if (personnages_.empty()) return;
    const std::string character = personnages_.Draw(services().random);
    if (textPersonnage) textPersonnage->setText(character);
}

void Game6Controller::AddScore(int player) { ScoreBoard::addPoint(scores, textScores, player); }

void Game6Controller::DisplayPlayer() {
    ScoreBoard::display(textScores, buttonScores, textPlayers, numberOfPlayers, services().store);
}
