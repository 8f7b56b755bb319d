/*
 * Shows a random dare for each turn and keeps the scores beside it. Dares are read from gages_
 * without being removed, so there is no refill and the odds stay the same throughout the game.
 * Scoring leaves both the dare and the turn alone.
 */
#include "Game3Controller.h"

#include "../../engine/services/RandomSource.h"
#include "../../engine/widgets/Label.h"
#include "../../players/PlayerRoster.h"
#include "../../players/ScoreBoard.h"
#include "../GameContent.h"

void Game3Controller::start() {
    if (auto list = GameContent::load(*this, cards))
        gages_ = std::move(*list);
    else if (textGages)
        textGages->setText(GameContent::missingMessage(services().store));
    GenerateGage();
    actualPlayer = 1;
    numberOfPlayers = PlayerRoster::count(services().store);
    // Needs the player count read just above.
    DisplayPlayer();
    update();
}

void Game3Controller::update() {
    if (textNamePlayer) textNamePlayer->setText(PlayerRoster::name(services().store, actualPlayer));
}

void Game3Controller::NextPlayer() {
    actualPlayer = PlayerRoster::next(actualPlayer, numberOfPlayers);
    GenerateGage();
}

void Game3Controller::AddScore(int player) { ScoreBoard::addPoint(scores, textScores, player); }

void Game3Controller::GenerateGage() {
    // Every entry is equally likely, so a dare that stands k times comes up k times as often.
    if (gages_.empty()) return;
    // The range includes both ends: 40 dares give 0 to 39.
    const int last = static_cast<int>(gages_.size()) - 1;
    const int drawn = services().random.range(0, last);
    // A draw outside the list leaves the previous card in place.
    if (drawn < 0 || drawn > last) return;
    if (textGages) textGages->setText(gages_[static_cast<std::size_t>(drawn)]);
}

void Game3Controller::DisplayPlayer() {
    ScoreBoard::display(textScores, buttonScores, textPlayers, numberOfPlayers, services().store);
}
