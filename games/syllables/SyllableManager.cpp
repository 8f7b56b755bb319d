/*
 * Draws a chain of syllables whose length depends on the round and writes it to a label. start
 * looks up the PlayerManager and shows the first chain; SetRandomSyllable reads the round anew at
 * each call. A caller that ends a turn must therefore advance the PlayerManager first, or the
 * chain gets the length of the old round.
 */
#include "SyllableManager.h"

#include <string>

#include "../../engine/services/RandomSource.h"
#include "../../engine/widgets/Label.h"
#include "../../players/PlayerManager.h"

const std::array<std::string_view, 54> SyllableManager::syllables{
    "Tchak", "Bim",  "Poum", "Mou", "Tsi",  "Paf",  "Wiz",  "Toc", "Zou",    "Pam", "Rak", "Fa",  "Pou",  "Pof",
    "Rou",   "Pra",  "Wit",  "Ziv", "Fal",  "Kou",  "Bou",  "So",  "Tro",    "Cro", "Zwit", "Fiou", "Pete", "Ro",
    "Fon",   "Ton",  "Ron",  "Tic", "Tac",  "Toc",  "Sa",   "Pro", "Axe",    "Gui", "Aie", "De",  "Vou",  "Pan",
    "Ba",    "Ru",   "Croute", "Ka", "Za",  "Wa",   "Abi",  "Ma",  "Plan",   "Ran", "Tan", "Bill",
};

void SyllableManager::start() {
    playerManager = sibling<PlayerManager>();
    SetRandomSyllable();
}

// Round 7 gives 3 and round 8 gives 4. The result must not exceed 4, the number of indices
// SetRandomSyllable draws.
int SyllableManager::chainLength(int round) {
    if (round <= 2) return 1;
    if (round <= 4) return 2;
    if (round <= 7) return 3;
    return 4;
}

void SyllableManager::SetRandomSyllable() {
    // Four draws every time, whatever the chain's length, so a round's chain starts with the
    // same draws as a shorter one would.
    std::array<std::size_t, 4> drawn{};
    const int last = static_cast<int>(syllables.size()) - 1;
    for (std::size_t& index : drawn) {
        const int value = services().random.range(0, last);
        index = static_cast<std::size_t>(value < 0 ? 0 : value > last ? last : value);
    }
    const int round = playerManager ? playerManager->compteurTour : 1;
    std::string chain;
    // In round 3, draws of 1, 0, 4 and 2 give "Bim-Tchak", and the last two go unused.
    for (int i = 0; i < chainLength(round); ++i) {
        if (i > 0) chain += '-';
        chain += syllables[drawn[static_cast<std::size_t>(i)]];
    }
    if (textSyllables) textSyllables->setText(chain);
}
