/*
 * Picks the circle picture and the marker block for the stored player count and turns the other
 * blocks off, using one index for both so that they agree.
 */
#include "PlayerManagerGame2.h"

#include "../../engine/SceneObject.h"
#include "../../engine/widgets/Image.h"
#include "../../players/PlayerRoster.h"

void PlayerManagerGame2::start() { SetCircle(); }

// The count must lie between minPlayers and minPlayers + 6, as the result indexes arrays of seven
// entries.
std::size_t PlayerManagerGame2::entryForCount() const {
    return static_cast<std::size_t>(PlayerRoster::count(services().store) - PlayerRoster::minPlayers);
}

SceneObject* PlayerManagerGame2::GetBlockOfPlayer() const { return blocksNamePlayer[entryForCount()]; }

void PlayerManagerGame2::SetCircle() {
    const std::size_t chosen = entryForCount();
    if (circle) circle->setSprite(circles[chosen]);
    if (SceneObject* block = blocksNamePlayer[chosen]) block->setActive(true);
    for (std::size_t i = 0; i < blocksNamePlayer.size(); ++i)
        if (i != chosen && blocksNamePlayer[i]) blocksNamePlayer[i]->setActive(false);
}
