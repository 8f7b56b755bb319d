/*
 * Draws a letter and a theme and shows them in the challenge window. The themes are put into words
 * once, in start(), and later draws pick from that stored list. When the needle's spin ends,
 * AiguilleController calls ShowGage(), which draws first, then names the player, and opens the
 * window last, so that it appears with its new content.
 */
#include "GageController.h"

#include "../../engine/services/RandomSource.h"
#include "../../engine/widgets/Dialog.h"
#include "../../engine/widgets/Label.h"
#include "../../engine/widgets/ModalWindow.h"
#include "../../players/PlayerRoster.h"
#include "../../shell/Language.h"
#include "TourManagerGame2.h"
#include "texts/Texts.h"

// Repeated letters weight the draw: A fills indexes 0 to 2, so it has three chances in 41 where Z
// has one.
const std::array<std::string_view, 41> GageController::alphabet{
    "A", "A", "A", "B", "B", "C", "C", "D", "D", "D", "E", "E", "E", "F", "G", "H", "I", "I", "J", "K", "L",
    "M", "M", "N", "N", "O", "O", "P", "Q", "R", "R", "S", "S", "T", "U", "U", "V", "W", "X", "Y", "Z",
};

const std::array<Text, 30> GageController::themeTexts{
    Text::game2_theme1,  Text::game2_theme2,  Text::game2_theme3,  Text::game2_theme4,  Text::game2_theme5,
    Text::game2_theme6,  Text::game2_theme7,  Text::game2_theme8,  Text::game2_theme9,  Text::game2_theme10,
    Text::game2_theme11, Text::game2_theme12, Text::game2_theme13, Text::game2_theme14, Text::game2_theme15,
    Text::game2_theme16, Text::game2_theme17, Text::game2_theme18, Text::game2_theme19, Text::game2_theme20,
    Text::game2_theme21, Text::game2_theme22, Text::game2_theme23, Text::game2_theme24, Text::game2_theme25,
    Text::game2_theme26, Text::game2_theme27, Text::game2_theme28, Text::game2_theme29, Text::game2_theme30,
};

// The language is read here only, so the themes keep it until start() runs again. Clearing first
// keeps a second run from doubling the list.
void GageController::start() {
    const bool english = Language::isEnglish(services().store);
    themes.clear();
    for (Text theme : themeTexts) themes.emplace_back(english ? Texts::english(theme) : Texts::french(theme));
}

// Without a TourManagerGame2 on the same object, the window still opens, but the player's name
// isn't updated.
void GageController::ShowGage() {
    DefineGage();
    // The window names the player, on screen and as a screen reader reads it out.
    if (auto* designation = sibling<TourManagerGame2>()) {
        PreferenceStore& store = services().store;
        const int player = designation->actualPlayer;
        if (namePlayer) namePlayer->setText(PlayerRoster::name(store, player));
        if (panelGage)
            panelGage->dialog().setAccessibleName(Texts::fill(Texts::of(store, Text::game2_challenge_name),
                                                              {{"name", PlayerRoster::spokenName(store, player)}}));
    }
    if (panelGage) panelGage->open();
}

// Letter and theme are drawn independently, and nothing remembers earlier draws, so a pair can
// come up again.
void GageController::DefineGage() {
    // The upper bound is itself a possible result, hence the minus one: 41 letters give 0 to 40.
    const int lastLetter = static_cast<int>(alphabet.size()) - 1;
    const int letter = services().random.range(0, lastLetter);
    if (lettreTexte && letter >= 0 && letter <= lastLetter) lettreTexte->setText(alphabet[static_cast<std::size_t>(letter)]);
    // An empty list would make the last index -1. Leaving here keeps the letter already drawn and
    // the theme label as it was.
    if (themes.empty()) return;
    const int lastTheme = static_cast<int>(themes.size()) - 1;
    const int theme = services().random.range(0, lastTheme);
    if (themeTexte && theme >= 0 && theme <= lastTheme) themeTexte->setText(themes[static_cast<std::size_t>(theme)]);
}
