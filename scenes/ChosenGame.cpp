/*
 * Looks a scene name up in the registry and fills the labels of both languages together, whichever
 * one is showing.
 */
#include "ChosenGame.h"

#include "../engine/services/PreferenceStore.h"
#include "../engine/widgets/Label.h"
#include "../shell/PreferenceKeys.h"
#include "GameRegistry.h"
#include "texts/Texts.h"

void ChosenGame::start() { show(services().store.getString(Keys::gameChoosen)); }

void ChosenGame::show(std::string_view scene) {
    for (const GameEntry& game : gameRegistry()) {
        if (game.scene != scene) continue;
        // Index 0 is French and 1 English, matching the order of both label arrays; a null label
        // is skipped.
        for (std::size_t language = 0; language < 2; ++language) {
            const auto in = language == 0 ? Texts::french : Texts::english;
            if (title[language]) title[language]->setText(in(game.title()));
            if (description[language]) description[language]->setText(in(game.description()));
        }
    }
}
