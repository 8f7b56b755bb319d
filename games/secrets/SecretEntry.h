#pragma once
#include "../../engine/Component.h"

class Game7Controller;
class Label;

// Phase 1 of the secrets game on a shared phone: only the current player's field shows, a saved
// secret is kept by the game and its field emptied, and a hand-over screen naming the next
// player stands between two players, so nobody reads another's secret over a shoulder. The
// last player's control stores the secrets and starts phase 2.
class SecretEntry : public Component {
public:
    Game7Controller* game = nullptr;
    SceneObject* entry = nullptr;        // set in the scene: the current player's field and control
    Label* textOwner = nullptr;          // set in the scene: whose secret is being typed
    SceneObject* handOver = nullptr;     // set in the scene: the hand-over screen
    Label* textHandOver = nullptr;       // set in the scene
    Label* textBlank = nullptr;          // set in the scene: shown when a blank secret was refused
    SceneObject* turn = nullptr;         // set in the scene: whose turn it is, hidden while the phone changes hands and at the end

    void start() override { showCurrentField(); }
    void update() override;
    // Masks the current player's secret and hands over to the next player, or after the last
    // player stores the secrets and starts phase 2.
    void SaveSecret();
    // The next player has the phone: their field shows.
    void ReadyNextPlayer();

private:
    void showCurrentField();
};
