/*
 * Adds scores to the shared turn-and-card flow; the base start must run first, since it sets
 * numberOfPlayers for the board.
 */
#include "Game6Controller.h"

#include "../../players/ScoreBoard.h"

void Game6Controller::start() {
    TurnCardGame::start();
    ScoreBoard::display(textScores, buttonScores, textPlayers, numberOfPlayers, services().store);
}

void Game6Controller::AddScore(int player) { ScoreBoard::addPoint(scores, textScores, player); }
