#pragma once
#include <vector>

#include "../../engine/Component.h"
#include "../../players/CurrentPlayerSource.h"

class Label;

// Game 2's designation: every frame, the player whose marker is nearest the arrow's tip
// becomes the current player, and their name is shown, so the name follows the arrow while it
// spins (its label marked "following") and settles when it stops. A marker is named with its
// player's number; every other object of a block has a "P" in its name and is never designated.
class TourManagerGame2 : public Component, public CurrentPlayerSource {
public:
    SceneObject* boutDeLaFleche = nullptr;   // set in the scene: the arrow's tip
    Label* nameOfActualPlayer = nullptr;     // set in the scene
    SceneObject* blockActif = nullptr;       // the marker block in use, at the latest frame
    std::vector<const SceneObject*> blocks;  // that block and every shown object under it
    int actualPlayer = 1;                    // the designated player, from 1

    // Designates the player nearest the tip.
    void update() override;
    // The marker nearest the tip: objects with a "P" in their name are left out, distances
    // are compared squared, and on a tie the object met first wins. Null if there is none.
    const SceneObject* GetClosestPlayer(const std::vector<const SceneObject*>& players) const;

    int currentPlayer() const override { return actualPlayer; }
    Order sourceOrder() const override { return tourManagerGame2; }
};
