#include "SecretEntry.h"

#include <algorithm>
#include <string>

#include "../../engine/SceneObject.h"
#include "../../engine/widgets/InputField.h"
#include "../../engine/widgets/Label.h"
#include "../../players/PlayerRoster.h"
#include "texts/Texts.h"
#include "Game7Controller.h"

void SecretEntry::SaveSecret() {
    // Taps after phase 1 or while the phone is being handed over do nothing.
    if (!game || game->actualPhase != 1 || (handOver && handOver->activeSelf())) return;
    const int player = game->actualPlayer;
    if (InputField* field = game->inputsFields[static_cast<std::size_t>(std::clamp(player, 1, 8) - 1)]) field->setMasked(true);
    if (player < game->numberOfPlayers) {
        PreferenceStore& store = services().store;
        const std::string next = PlayerRoster::name(store, player + 1);
        if (textHandOver)
            textHandOver->setText(Texts::fill(Texts::of(store, Text::game7_hand_over), {{"name", next}}));
        if (entry) entry->setActive(false);
        if (handOver) handOver->setActive(true);
        return;
    }
    game->StockDefaut();
    game->NextPlayer();
}

void SecretEntry::ReadyNextPlayer() {
    if (!game || !handOver || !handOver->activeSelf()) return;
    handOver->setActive(false);
    if (entry) entry->setActive(true);
    game->NextPlayer();
    showCurrentField();
}

void SecretEntry::update() {
    if (turn && game) turn->setActive(!game->isFinished && !(handOver && handOver->activeSelf()));
}

namespace {
// "de Bob", "d'Alice": French elides before a vowel (English reads "Bob's" either way).
std::string ofName(PreferenceStore& store, const std::string& name) {
    static const char* const vowels[] = {"A", "E", "I", "O", "U", "Y", "a", "e", "i", "o", "u", "y", "É", "é", "È", "è", "Ê", "ê", "Î", "î", "Ô", "ô"};
    bool elided = false;
    for (const char* vowel : vowels)
        if (name.rfind(vowel, 0) == 0) elided = true;
    return Texts::fill(Texts::of(store, elided ? Text::game7_of_elided : Text::game7_of), {{"name", name}});
}
}  // namespace

void SecretEntry::showCurrentField() {
    if (!game) return;
    for (int i = 0; i < 8; ++i)
        if (InputField* field = game->inputsFields[static_cast<std::size_t>(i)])
            field->object().setActive(i + 1 == game->actualPlayer);
    if (textOwner) {
        PreferenceStore& store = services().store;
        const std::string name = PlayerRoster::name(store, game->actualPlayer);
        if (name.empty())
            textOwner->setText(Texts::of(store, Text::game7_own_secret));
        else
            textOwner->setText(Texts::fill(Texts::of(store, Text::game7_secret_of), {{"ofName", ofName(store, name)}}));
    }
}
