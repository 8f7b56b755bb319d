#include "Game7Controller.h"

#include <algorithm>
#include <string>

#include "../../engine/SceneObject.h"
#include "../../engine/services/RandomSource.h"
#include "../../engine/widgets/InputField.h"
#include "../../engine/widgets/Label.h"
#include "../../engine/widgets/Toggle.h"
#include "../../players/PlayerRoster.h"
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
    for (int i = 0; i < numberOfPlayers && i < 8; ++i)
        defauts.push_back(inputsFields[static_cast<std::size_t>(i)] ? inputsFields[static_cast<std::size_t>(i)]->text()
                                                                    : std::string());
}

void Game7Controller::NextPhase() {
    ++actualPhase;
    if (toggleAddSecrets && toggleAddSecrets->isOn()) {
        for (int added = 0; added < numberOfPlayers / 2 && !defautsDeBase.empty(); ++added) {
            const int last = static_cast<int>(defautsDeBase.size()) - 1;
            const int drawn = std::clamp(services().random.range(0, last), 0, last);
            defauts.push_back(defautsDeBase[static_cast<std::size_t>(drawn)]);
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
    actualPlayer = 1;
    if (actualPhase <= 1)
        NextPhase();
    else if (actualPhase == 2)
        Finish();
}

void Game7Controller::ShowRandomDefaut() {
    if (isFinished || defauts.empty()) return;
    const int last = static_cast<int>(defauts.size()) - 1;
    int p = std::clamp(services().random.range(0, last), 0, last);
    // Position p holds player p + 1's secret as long as none has left the list: the current
    // player is turned away from their own, to the next position for player 1, the previous
    // for anyone else.
    if (p + 1 == actualPlayer) {
        if (actualPlayer == 1) {
            if (numberOfPlayers != 1) p = p + 1;
        } else {
            p = p - 1;
        }
    }
    p = std::clamp(p, 0, last);
    if (textDefaut) textDefaut->setText(defauts[static_cast<std::size_t>(p)]);
    defauts.erase(defauts.begin() + p);
}

void Game7Controller::Finish() {
    if (textDefaut) textDefaut->setText(Texts::of(services().store, Text::game7_end));
    if (buttonGagne) buttonGagne->setActive(false);
    if (buttonPerdu) buttonPerdu->setActive(false);
    if (buttonRestart) buttonRestart->setActive(true);
    isFinished = true;
}
