/*
 * Deals jokes from a pile filled once in start(), while points go to the score board by player
 * number, whichever joke is showing.
 */
#include "Game8Controller.h"

#include "../../engine/widgets/Label.h"
#include "../../players/PlayerRoster.h"
#include "../../players/ScoreBoard.h"
#include "../GameContent.h"

void Game8Controller::start() {
    PreferenceStore& store = services().store;
    auto list = GameContent::load(*this, cards);
    numberOfPlayers = PlayerRoster::count(store);
    DisplayPlayer();
    if (list)
        jokes_.Fill(*list);
    else if (textJoke)
        textJoke->setText(GameContent::missingMessage(store));
    GenerateJoke();
}

void Game8Controller::GenerateJoke() {
    // When no list was loaded the pile is empty, and returning here keeps the message start() put
    // in the same label.
    if (jokes_.empty()) return;
    const std::string joke = jokes_.Draw(services().random);
    if (textJoke) textJoke->setText(joke);
}

void Game8Controller::AddScore(int player) { ScoreBoard::addPoint(scores, textScores, player); }

void Game8Controller::DisplayPlayer() {
    ScoreBoard::display(textScores, buttonScores, textPlayers, numberOfPlayers, services().store);
}
