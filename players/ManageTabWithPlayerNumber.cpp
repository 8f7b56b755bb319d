/*
 * Reads the player count first, since the tabs shown depend on it, then writes the stored names to
 * both sets of captions.
 */
#include "ManageTabWithPlayerNumber.h"

#include "../engine/widgets/Label.h"
#include "DisplayForPlayerCount.h"
#include "PlayerRoster.h"

void ManageTabWithPlayerNumber::start() {
    numberOfPlayers = PlayerRoster::count(services().store);
    DisplayTabs();
    PutName();
}

void ManageTabWithPlayerNumber::DisplayTabs() { DisplayForPlayerCount(tabs, numberOfPlayers); }

void ManageTabWithPlayerNumber::PutName() {
    // Every caption is written, hidden tabs included.
    for (std::size_t i = 0; i < textsNamePlayers.size(); ++i) {
        // Players count from 1, so caption 0 takes the name of player 1.
        const std::string name = PlayerRoster::name(services().store, static_cast<int>(i) + 1);
        if (textsNamePlayers[i]) textsNamePlayers[i]->setText(name);
        // The highlighted list may be shorter than the normal one, or have null entries.
        if (i < textsNamePlayersHighlighted.size() && textsNamePlayersHighlighted[i])
            textsNamePlayersHighlighted[i]->setText(name);
    }
}
