/*
 * Writes the name only if its object has a Label.
 */
#include "GetNamePlayer.h"

#include "../engine/widgets/Label.h"
#include "PlayerRoster.h"

void GetNamePlayer::start() {
    if (Label* label = sibling<Label>()) label->setText(PlayerRoster::name(services().store, playerNumber));
}
