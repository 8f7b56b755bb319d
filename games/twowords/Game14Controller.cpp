/*
 * The word list is loaded once at start, and each pair is then drawn from the pile it filled.
 */
#include "Game14Controller.h"

#include "../../engine/widgets/Label.h"
#include "../GameContent.h"

void Game14Controller::start() {
    PreferenceStore& store = services().store;
    if (auto list = GameContent::load(*this, cards))
        words_.Fill(*list);
    else if (textTOP)
        textTOP->setText(GameContent::missingMessage(store));
    Generate2Words();
}

void Game14Controller::Generate2Words() {
    if (words_.empty()) return;
    const std::string top = words_.Take(services().random);
    const std::string bottom = words_.Take(services().random);
    if (textTOP) textTOP->setText(top);
    if (textBOT) textBOT->setText(bottom);
    // Refilling between the two draws could bring the upper word back as the lower one.
    words_.RefillIfLow();
}
