/*
 * Reads the stored player count once at start and lays the board out for it; after that each point
 * is passed to ScoreBoard, with the scores kept in this component.
 */
#include "IndividualScoreManager.h"

#include "../engine/widgets/Label.h"
#include "PlayerRoster.h"
#include "ScoreBoard.h"

namespace {
template <class T>
std::array<T*, 8> eightOrNone(const std::vector<T*>& entries) {
    // Starts as eight nulls, so an empty list yields entries that ScoreBoard skips, and a ninth
    // entry would be dropped.
    std::array<T*, 8> out{};
    for (std::size_t i = 0; i < entries.size() && i < out.size(); ++i) out[i] = entries[i];
    return out;
}
}  // namespace

void IndividualScoreManager::start() {
    numberOfPlayers = PlayerRoster::count(services().store);
    DisplayPlayer();
}

void IndividualScoreManager::DisplayPlayer() {
    ScoreBoard::display(eightOrNone(textScores), eightOrNone(buttonScores), textPlayers, numberOfPlayers,
                        services().store, buttonName);
}

void IndividualScoreManager::AddScore(int player) { ScoreBoard::addPoint(scores, eightOrNone(textScores), player); }
