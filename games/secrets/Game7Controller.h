#pragma once
#include <array>
#include <string>
#include <vector>

#include "../../engine/Component.h"
#include "../../players/CurrentPlayerSource.h"
#include "../../scenes/GameDescriptor.h"

class InputField;
class Label;
class Toggle;

// The secrets game. Phase 1: every player types a secret; invented ones can be mixed in.
// Phase 2: each player in turn reads a secret drawn at random and says whose it is. After every
// player's turn of phase 2 the game ends with a word for the winner.
class Game7Controller : public Component, public CurrentPlayerSource {
public:
    Label* textPlayer = nullptr;            // set in the scene: the current player's name
    Label* textPhase = nullptr;             // set in the scene: the phase label
    Label* textDescriptionPhase = nullptr;  // set in the scene: the instructions of the phase
    SceneObject* buttonGagne = nullptr;     // set in the scene: phase 2's won control
    SceneObject* buttonPerdu = nullptr;     // set in the scene: phase 2's lost control
    SceneObject* buttonRestart = nullptr;   // set in the scene: hidden until the end
    Toggle* toggleAddSecrets = nullptr;     // set in the scene: mix in invented secrets
    SceneObject* blockPhase1 = nullptr;     // set in the scene: shown only in phase 1
    SceneObject* blockPhase2 = nullptr;     // set in the scene: shown from phase 2 on
    Label* textDefaut = nullptr;            // set in the scene: the secret drawn last, then the end
    std::vector<std::string> defauts;       // the secrets in play: the players' first, player 1's at 0
    std::vector<int> owners;                // who wrote each secret in play: a player from 1, 0 if invented
    std::array<std::string, 8> secretsTyped{};  // player i + 1's saved secret, kept here rather than in a field
    std::array<InputField*, 8> inputsFields{};  // set in the scene: player i + 1's secret field
    std::vector<std::string> defautsDeBase;  // the invented secrets left, in the stored language
    GameList inventedSecrets;                // set in the scene, from the game's descriptor
    bool isFinished = false;
    int numberOfPlayers = 0;
    int actualPlayer = 1;
    int actualPhase = 1;

    // Shows the phase 1 instructions, takes the invented secrets of the stored language and
    // reads the players.
    void start() override;
    // Shows the current player's name and the phase.
    void update() override;
    // Appends the secrets saved by players 1 to N, as typed.
    void StockDefaut();
    // Starts phase 2: mixes in N / 2 invented secrets if asked, and shows the first secret.
    void NextPhase();
    // Passes the turn; past the last player, phase 1 gives way to phase 2 and phase 2 ends.
    void NextPlayer();
    // Shows a secret drawn at random and takes it out of play: never the current player's own
    // while another is left, and never one that would leave the last player only their own.
    void ShowRandomDefaut();

    int currentPlayer() const override { return actualPlayer; }
    Order sourceOrder() const override { return game7; }

private:
    void Finish();
    // Who won: the names of the best score, in player order, and the line that says it.
    std::string winnerLine() const;
};
