/*
 * Plays the secrets game as two rounds of turns over a pair of parallel vectors: defauts holds the
 * texts and owners, at the same index, who wrote each. StockDefaut() has to run before the
 * NextPlayer() call that ends the first round, because that call starts phase 2 and draws at once.
 * When the second round ends, Finish() puts the result where the secret was and sets isFinished,
 * which stops further draws.
 */
#include "Game7Controller.h"

#include <algorithm>
#include <string>

#include "../../engine/SceneObject.h"
#include "../../engine/services/RandomSource.h"
#include "../../engine/widgets/InputField.h"
#include "../../engine/widgets/Label.h"
#include "../../engine/widgets/Toggle.h"
#include "../../players/PlayerRoster.h"
#include "../../players/ScoreManager.h"
#include "../GameContent.h"
#include "texts/Texts.h"

void Game7Controller::start() {
    PreferenceStore& store = services().store;
    if (textDescriptionPhase) textDescriptionPhase->setText(Texts::of(store, Text::game7_phase1));
    // Without its file the game still plays, with the players' own secrets only.
    auto invented = GameContent::load(*this, inventedSecrets);
    defautsDeBase = invented ? std::move(*invented) : std::vector<std::string>{};
    numberOfPlayers = PlayerRoster::count(store);
    actualPlayer = 1;
    actualPhase = 1;
    isFinished = false;
    update();
}

void Game7Controller::update() {
    PreferenceStore& store = services().store;
    if (textPlayer) textPlayer->setText(PlayerRoster::name(store, actualPlayer));
    if (textPhase)
        textPhase->setText(Texts::fill(Texts::of(store, Text::game7_phase), {{"n", std::to_string(actualPhase)}}));
}

void Game7Controller::StockDefaut() {
    // The limit of 8 is the size of secretsTyped. Both vectors grow together, which keeps their
    // indexes matched.
    for (int i = 0; i < numberOfPlayers && i < 8; ++i) {
        defauts.push_back(secretsTyped[static_cast<std::size_t>(i)]);
        owners.push_back(i + 1);
    }
}

void Game7Controller::NextPhase() {
    ++actualPhase;
    if (toggleAddSecrets && toggleAddSecrets->isOn()) {
        // Half the group, rounded down: 5 players add 2 invented secrets, making 7 for 5 turns,
        // and a single player adds none. The loop stops sooner if the list runs out.
        for (int added = 0; added < numberOfPlayers / 2 && !defautsDeBase.empty(); ++added) {
            const int last = static_cast<int>(defautsDeBase.size()) - 1;
            // The clamp keeps the index inside the list whatever the random source returns.
            const int drawn = std::clamp(services().random.range(0, last), 0, last);
            defauts.push_back(defautsDeBase[static_cast<std::size_t>(drawn)]);
            // Turns count from 1, so owner 0 matches no player and anyone may be given an invented
            // secret.
            owners.push_back(0);
            defautsDeBase.erase(defautsDeBase.begin() + drawn);
        }
    }
    if (textDescriptionPhase) textDescriptionPhase->setText(Texts::of(services().store, Text::game7_phase2));
    if (blockPhase1) blockPhase1->setActive(false);
    if (blockPhase2) blockPhase2->setActive(true);
    ShowRandomDefaut();
}

void Game7Controller::NextPlayer() {
    ++actualPlayer;
    if (actualPlayer <= numberOfPlayers) return;
    // With 3 players the third call makes this 4, past the end, so it goes back to 1. That has to
    // come before NextPhase(), whose first draw is made for the current player.
    actualPlayer = 1;
    if (actualPhase <= 1)
        NextPhase();
    else if (actualPhase == 2)
        Finish();
}

void Game7Controller::ShowRandomDefaut() {
    if (isFinished || defauts.empty()) return;
    // Secrets without a recorded owner count as invented, and the loop below can then index owners
    // for every secret.
    owners.resize(defauts.size(), 0);
    // The secrets the current player may read: anyone's but their own.
    std::vector<std::size_t> allowed;
    for (std::size_t i = 0; i < defauts.size(); ++i)
        if (owners[i] != actualPlayer) allowed.push_back(i);
    // With one player to come and two secrets left, one of them that player's own, this
    // player takes that one: otherwise the last player would be left with only their own.
    if (numberOfPlayers - actualPlayer == 1 && defauts.size() == 2)
        for (std::size_t i : allowed)
            if (owners[i] == numberOfPlayers) allowed = {i};
    // Only their own is left (a group of one): it is shown all the same.
    if (allowed.empty())
        for (std::size_t i = 0; i < defauts.size(); ++i) allowed.push_back(i);
    // The draw picks a position in allowed, not in defauts: if allowed holds 0 and 2, last is 1,
    // and drawing 1 means secret 2.
    const int last = static_cast<int>(allowed.size()) - 1;
    const std::size_t p = allowed[static_cast<std::size_t>(std::clamp(services().random.range(0, last), 0, last))];
    if (textDefaut) textDefaut->setText(defauts[p]);
    // The same position leaves both vectors, so the remaining owners stay lined up with their
    // texts and this entry cannot be drawn again.
    defauts.erase(defauts.begin() + static_cast<std::ptrdiff_t>(p));
    owners.erase(owners.begin() + static_cast<std::ptrdiff_t>(p));
}

void Game7Controller::Finish() {
    if (textDefaut) textDefaut->setText(std::string(Texts::of(services().store, Text::game7_end)) + "\n\n" + winnerLine());
    if (buttonGagne) buttonGagne->setActive(false);
    if (buttonPerdu) buttonPerdu->setActive(false);
    if (buttonRestart) buttonRestart->setActive(true);
    isFinished = true;
}

std::string Game7Controller::winnerLine() const {
    const ScoreManager* score = sibling<ScoreManager>();
    if (!score) return {};
    PreferenceStore& store = services().store;
    const int players = std::clamp(numberOfPlayers, 1, 8);
    // If nobody has scored, best stays 0 and everybody at 0 is named: three players at 0 make a
    // three-way tie.
    int best = 0;
    for (int i = 0; i < players; ++i) best = std::max(best, score->scores[static_cast<std::size_t>(i)]);
    std::vector<std::string> names;
    for (int i = 0; i < players; ++i) {
        if (score->scores[static_cast<std::size_t>(i)] != best) continue;
        std::string name = PlayerRoster::name(store, i + 1);
        if (name.empty()) name = Texts::fill(Texts::of(store, Text::players_field), {{"n", std::to_string(i + 1)}});
        names.push_back(std::move(name));
    }
    // "Alice", "Alice et Bob", "Alice, Bob et Carol".
    std::string list = names.front();
    // Stops short of the last name, which list_and adds: with three names i only takes the value
    // 1, giving "Alice, Bob" before Carol is joined on.
    for (std::size_t i = 1; i + 1 < names.size(); ++i) list += ", " + names[i];
    if (names.size() > 1) list = Texts::fill(Texts::of(store, Text::list_and), {{"first", list}, {"last", names.back()}});
    return Texts::fill(Texts::of(store, names.size() > 1 ? Text::game7_tie : Text::game7_winner), {{"names", list}});
}
