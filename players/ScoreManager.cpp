/*
 * Keeps scores for turns that another component on the same object moves. Each update copies the
 * current player from that component and recolours the labels. NextPlayer credits the copied
 * player, so the copy, not the source's present value, decides who scores.
 */
#include "ScoreManager.h"

#include <string>

#include "../engine/SceneObject.h"
#include "../engine/services/Log.h"
#include "../engine/widgets/Label.h"
#include "CurrentPlayerSource.h"
#include "DisplayForPlayerCount.h"
#include "PlayerRoster.h"
#include "ScoreColours.h"

void ScoreManager::start() {
    aiguilleIsStopped = false;
    numberOfPlayers = PlayerRoster::count(services().store);
    DisplayScoreFields();
}

void ScoreManager::update() {
    takeCurrentPlayer();
    ColorScoreActualPlayer();
}

void ScoreManager::takeCurrentPlayer() {
    // The lowest sourceOrder wins, whatever order the components are in: with game5 (3) and game3
    // (1) both present, game3 is read.
    const CurrentPlayerSource* source = nullptr;
    for (const auto& component : object().components())
        if (auto* candidate = dynamic_cast<const CurrentPlayerSource*>(component.get()))
            if (!source || candidate->sourceOrder() < source->sourceOrder()) source = candidate;
    // Without a source, the player last taken is kept.
    if (source)
        actualPlayer = source->currentPlayer();
    else
        services().log.write("Can't find actual player variable");
}

void ScoreManager::NextPlayer(bool isWin) {
    // When the condition is on, a win reported before the needle has stopped is dropped, not held
    // for later.
    if (!isWin || (needConditionToAddScore && !aiguilleIsStopped)) return;
    AddScore();
    // Uses up this stop, so under the condition the next point needs a new one.
    aiguilleIsStopped = false;
}

void ScoreManager::DisplayScoreFields() { DisplayForPlayerCount(scoresText, numberOfPlayers); }

void ScoreManager::AddScore() {
    // Before any source was seen the current player is 0, which names nobody.
    if (actualPlayer < 1 || actualPlayer > 8) return;
    ++scores[static_cast<std::size_t>(actualPlayer - 1)];
    UpdateScore();
}

void ScoreManager::UpdateScore() {
    for (int i = 0; i < numberOfPlayers && i < 8; ++i)
        if (Label* label = scoresText[static_cast<std::size_t>(i)]) label->setText(std::to_string(scores[static_cast<std::size_t>(i)]));
}

void ScoreManager::ColorScoreActualPlayer() {
    colourScores(scoresText, numberOfPlayers, actualPlayer, colorScoreActualPlayer, otherPlayersColour);
}
