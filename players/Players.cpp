/*
 * Keeps the players menu and the preference store in step. start reads the names and the count
 * into the widgets, and each later change goes back to the store as it happens. numberPlayers is
 * the value they share: it is brought within 2 to 8 first, then the count labels and the name
 * fields are redrawn from it.
 */
#include "Players.h"

#include <cmath>
#include <string>

#include "../engine/services/PreferenceStore.h"
#include "../engine/widgets/InputField.h"
#include "../engine/widgets/Label.h"
#include "../engine/widgets/Slider.h"
#include "DisplayForPlayerCount.h"
#include "PlayerRoster.h"
#include "texts/Texts.h"

void Players::start() {
    PreferenceStore& store = services().store;
    for (int i = 0; i < 8; ++i)
        if (inputFields[i]) inputFields[i]->setText(PlayerRoster::name(store, i + 1));
    // A first run has no count, so the minimum of 2 is stored at once and a later reader finds a
    // valid number even if the slider is never moved.
    if (store.hasKey(Keys::numberOfPlayers)) {
        numberPlayers = PlayerRoster::count(store);
    } else {
        numberPlayers = PlayerRoster::minPlayers;
        store.setInt(Keys::numberOfPlayers, numberPlayers);
    }
    if (slider) slider->setValueWithoutNotify(static_cast<float>(numberPlayers));
    showCount();
    DisplayInputFields();
}

void Players::GetNumber(Slider& changed) {
    // The fraction is dropped before clamping: 5.9 gives 5, and 1.5 gives 1, which is raised to 2.
    numberPlayers = PlayerRoster::clampCount(static_cast<int>(std::trunc(changed.value())));
    showCount();
    services().store.setInt(Keys::numberOfPlayers, numberPlayers);
    DisplayInputFields();
}

void Players::SaveNamePlayer(InputField& inputField) {
    // The field's object is named with its player number, which ties it to its key.
    services().store.setString(std::string(Keys::playerPrefix) + inputField.object().name(), inputField.text());
}

void Players::DisplayInputFields() { DisplayForPlayerCount(inputFields, numberPlayers); }

void Players::showCount() {
    const std::string count = std::to_string(numberPlayers);
    if (textJoueurs) textJoueurs->setText(Texts::fill(Texts::french(Text::players_count), {{"n", count}}));
    if (textPlayers) textPlayers->setText(Texts::fill(Texts::english(Text::players_count), {{"n", count}}));
}
