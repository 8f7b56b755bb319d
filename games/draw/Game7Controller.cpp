/*
 * Runs a game of secrets in two phases. StockDefaut gathers the players' texts into defauts,
 * NextPhase may add invented ones and opens the reading phase, and ShowRandomDefaut shows and
 * removes one secret at a time. NextPlayer drives the phases: each full round of players moves the
 * game on, first to phase 2, then to Finish. StockDefaut has to run before NextPhase, which
 * already draws the first secret from what has been gathered.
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
#include "../../shell/Language.h"
#include "../GameContent.h"

namespace {
const std::string phase1FR =
    "Chaque joueur rentre un secret personnel (ex : J'ai déjà fait de la garde à vue). Pour pimenter le jeu, vous "
    "pouvez cocher la case en dessous afin d'ajouter des secrets inventés.\n\nAppuyez sur le bouton au milieu pour "
    "commencer le jeu.";
const std::string phase1EN =
    "Each player enters a personal secret (ex: I have already been in police custody). To spice up the game, you can "
    "check the box below to add invented secrets.\n\nPress the button in the middle to start the game.";
const std::string phase2FR =
    "Chacun votre tours vous devez lire à voix haute le secret affiché et désignez la personne que vous pensez être "
    "le détenteur du secret.\n\nAttention ! Si vous avez coché la case \"Ajouter des secrets au hasard\", vous pouvez "
    "tomber sur un secret qui n'appartient à personne.";
const std::string phase2EN =
    "Each your turn you must read aloud the secret displayed and designate the person you think is the holder of the "
    "secret.\n\nWarning ! If you checked the box \"Add random secrets\", you can come across a secret that does not "
    "belong to anyone.";
const std::string endFR = "Le jeu est terminé ! Bravo au vainqueur.";
const std::string endEN = "The game is over ! Congratulations to the winner.";
}  // namespace

void Game7Controller::start() {
    PreferenceStore& store = services().store;
    if (textDescriptionPhase) textDescriptionPhase->setText(Language::pick(store, phase1FR, phase1EN));
    // Without its file the game still plays, with the players' own secrets only.
    auto invented = GameContent::load(*this, GameContent::pick(store, Lists::defautsDeBaseFR, Lists::defautsDeBaseEN));
    // Set in both cases, because NextPhase removes entries from this list as it uses them.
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
        textPhase->setText((Language::isEnglish(store) ? "Stage " : "Phase ") + std::to_string(actualPhase));
}

void Game7Controller::StockDefaut() {
    // A missing field still adds an empty text, so position i keeps standing for player i + 1. The
    // texts are appended, so a second call would store them again.
    for (int i = 0; i < numberOfPlayers && i < 8; ++i)
        defauts.push_back(inputsFields[static_cast<std::size_t>(i)] ? inputsFields[static_cast<std::size_t>(i)]->text()
                                                                    : std::string());
}

void Game7Controller::NextPhase() {
    ++actualPhase;
    if (toggleAddSecrets && toggleAddSecrets->isOn()) {
        // Adds one invented secret for every two players, rounded down: 5 players give 2. The loop
        // ends early if the list runs out.
        for (int added = 0; added < numberOfPlayers / 2 && !defautsDeBase.empty(); ++added) {
            const int last = static_cast<int>(defautsDeBase.size()) - 1;
            const int drawn = std::clamp(services().random.range(0, last), 0, last);
            // Added behind the players' own secrets, so the positions that ShowRandomDefaut
            // compares with the current player do not shift.
            defauts.push_back(defautsDeBase[static_cast<std::size_t>(drawn)]);
            // Removed once used, so the same entry cannot be added twice.
            defautsDeBase.erase(defautsDeBase.begin() + drawn);
        }
    }
    if (textDescriptionPhase) textDescriptionPhase->setText(Language::pick(services().store, phase2FR, phase2EN));
    if (blockPhase1) blockPhase1->setActive(false);
    if (blockPhase2) blockPhase2->setActive(true);
    ShowRandomDefaut();
}

void Game7Controller::NextPlayer() {
    ++actualPlayer;
    // With 3 players, the call made on player 3's turn reaches 4, goes back to player 1 and ends
    // the round; earlier calls stop here.
    if (actualPlayer <= numberOfPlayers) return;
    actualPlayer = 1;
    if (actualPhase <= 1)
        NextPhase();
    else if (actualPhase == 2)
        Finish();
}

void Game7Controller::ShowRandomDefaut() {
    // Once the game is finished, the closing message shares textDefaut and must not be replaced by
    // a leftover secret.
    if (isFinished || defauts.empty()) return;
    const int last = static_cast<int>(defauts.size()) - 1;
    int p = std::clamp(services().random.range(0, last), 0, last);
    // Position p holds player p + 1's secret as long as none has left the list: the current
    // player is turned away from their own, to the next position for player 1, the previous
    // for anyone else.
    if (p + 1 == actualPlayer) {
        // Player 1's secret is at position 0, which has no previous neighbour. Any other player
        // matches at position 1 or later, so stepping back stays in the list: player 4 drawing 3
        // gets 2.
        if (actualPlayer == 1) {
            if (numberOfPlayers != 1) p = p + 1;
        } else {
            p = p - 1;
        }
    }
    // The step forward can pass the end: with one secret left, player 1 goes from 0 to 1 and comes
    // back to 0.
    p = std::clamp(p, 0, last);
    if (textDefaut) textDefaut->setText(defauts[static_cast<std::size_t>(p)]);
    // Shown secrets leave the list, so none is read twice; the later ones move down one position.
    defauts.erase(defauts.begin() + p);
}

void Game7Controller::Finish() {
    if (textDefaut) textDefaut->setText(Language::pick(services().store, endFR, endEN));
    if (buttonGagne) buttonGagne->setActive(false);
    if (buttonPerdu) buttonPerdu->setActive(false);
    if (buttonRestart) buttonRestart->setActive(true);
    // From here on ShowRandomDefaut does nothing, until start clears the flag.
    isFinished = true;
}
