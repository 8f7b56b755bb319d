/*
 * Writes the player names on the labels of every block, whatever the player count, and skips null
 * labels.
 */
#include "MarkerNames.h"

#include "../../engine/widgets/Label.h"
#include "../../players/PlayerRoster.h"

void MarkerNames::start() {
    PreferenceStore& store = services().store;
    for (const auto& block : names)
        for (std::size_t i = 0; i < block.size(); ++i)
            if (block[i]) block[i]->setText(PlayerRoster::name(store, static_cast<int>(i) + 1));
}
