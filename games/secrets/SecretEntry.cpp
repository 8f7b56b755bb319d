#include "SecretEntry.h"

#include <algorithm>
#include <string>

#include "../../engine/SceneObject.h"
#include "../../engine/widgets/InputField.h"
#include "../../engine/widgets/Label.h"
#include "../../players/PlayerRoster.h"
#include "../../shell/Language.h"
#include "texts/Texts.h"
#include "Game7Controller.h"

namespace {
// The text without the blanks at its ends: spaces, tabs, line feeds and no-break spaces.
std::string trimmed(std::string_view text) {
    static constexpr std::string_view blanks[] = {" ", "\t", "\n", "\r", "\xC2\xA0", "\xE2\x80\xAF"};
    for (bool cut = true; cut && !text.empty();) {
        cut = false;
        for (std::string_view blank : blanks) {
            if (text.starts_with(blank)) {
                text.remove_prefix(blank.size());
                cut = true;
            }
            if (text.ends_with(blank)) {
                text.remove_suffix(blank.size());
                cut = true;
            }
        }
    }
    return std::string(text);
}

// The secret with its apostrophes written as the invented secrets of the language write them
// ("’" in French, "'" in English), so that no keyboard's apostrophe tells a player's secret
// from an invented one.
std::string withListApostrophes(std::string secret, bool english) {
    const std::string_view straight = "'", typographic = "\xE2\x80\x99";
    const std::string_view from = english ? typographic : straight, to = english ? straight : typographic;
    for (std::size_t at = secret.find(from); at != std::string::npos; at = secret.find(from, at + to.size()))
        secret.replace(at, from.size(), to);
    return secret;
}
}  // namespace

void SecretEntry::SaveSecret() {
    // Taps after phase 1 or while the phone is being handed over do nothing.
    if (!game || game->actualPhase != 1 || (handOver && handOver->activeSelf())) return;
    const int player = std::clamp(game->actualPlayer, 1, 8);
    InputField* field = game->inputsFields[static_cast<std::size_t>(player - 1)];
    const std::string secret = trimmed(field ? field->text() : std::string());
    // A blank secret would show as an empty card: the control says what is missing instead.
    if (textBlank) textBlank->object().setActive(secret.empty());
    if (secret.empty()) return;
    // The game keeps the secret; the field is emptied so that no page field holds it.
    game->secretsTyped[static_cast<std::size_t>(player - 1)] = withListApostrophes(secret, Language::isEnglish(services().store));
    if (field) field->setText("");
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
    PreferenceStore& store = services().store;
    const std::string name = PlayerRoster::name(store, game->actualPlayer);
    // Whose secret it is, over the field and as the field's own name.
    const std::string owner = name.empty()
                                  ? std::string(Texts::of(store, Text::game7_own_secret))
                                  : Texts::fill(Texts::of(store, Text::game7_secret_of), {{"ofName", ofName(store, name)}});
    if (textOwner) textOwner->setText(owner);
    for (int i = 0; i < 8; ++i) {
        InputField* field = game->inputsFields[static_cast<std::size_t>(i)];
        if (!field) continue;
        field->object().setActive(i + 1 == game->actualPlayer);
        if (i + 1 == game->actualPlayer) field->setAccessibleName(owner);
    }
}
