/*
 * Runs a turn rotation in which the fields hold the turn, the round and the scores, and the labels
 * are rewritten from them. start sets the first turn and fills the labels; each NextPlayer call
 * then scores if told to, moves the turn and repaints.
 */
#include "PlayerManager.h"

#include <string>

#include "../engine/services/Log.h"
#include "../engine/widgets/Label.h"
#include "texts/Texts.h"
#include "DisplayForPlayerCount.h"
#include "PlayerRoster.h"
#include "ScoreColours.h"

void PlayerManager::start() {
    compteurTour = 1;
    showRound();
    actualPlayer = 1;
    // Read before the score fields are shown, filled and coloured, since those steps all go by
    // this count.
    numberOfPlayers = PlayerRoster::count(services().store);
    showName();
    DisplayScoreFields();
    UpdateScore();
    for (int player = 1; player <= numberOfPlayers; ++player)
        services().log.write(PlayerRoster::name(services().store, player));
    ColorScoreActualPlayer();
}

void PlayerManager::NextPlayer(bool isWin) {
    // The point comes before the turn moves, because AddScore credits whoever actualPlayer names
    // at that moment.
    if (isWin) AddScore();
    ++actualPlayer;
    // With 3 players, a call on player 3 gives 4, so the round goes up by one and player 1 is
    // next.
    if (actualPlayer > numberOfPlayers) {
        ++compteurTour;
        showRound();
        actualPlayer = 1;
    }
    ColorScoreActualPlayer();
    showName();
}

void PlayerManager::DisplayScoreFields() { DisplayForPlayerCount(scoresText, numberOfPlayers); }

void PlayerManager::AddScore() {
    if (actualPlayer < 1 || actualPlayer > 8) return;
    ++scores[static_cast<std::size_t>(actualPlayer - 1)];
    UpdateScore();
}

void PlayerManager::UpdateScore() {
    for (int i = 0; i < numberOfPlayers && i < 8; ++i)
        if (Label* label = scoresText[static_cast<std::size_t>(i)]) label->setText(std::to_string(scores[static_cast<std::size_t>(i)]));
}

void PlayerManager::ColorScoreActualPlayer() {
    colourScores(scoresText, numberOfPlayers, actualPlayer, colorScoreActualPlayer, colorScoreOtherPlayers);
}

void PlayerManager::showRound() {
    // The round label reads in French, or in English on the English screen.
    if (toursText)
        toursText->setText(Texts::fill(Texts::of(services().store, Text::round), {{"n", std::to_string(compteurTour)}}));
}

void PlayerManager::showName() {
    if (nameOfActualPlayer) nameOfActualPlayer->setText(PlayerRoster::name(services().store, actualPlayer));
}
