#include "Game5Controller.h"

#include "../../content/adjectifsEN.h"
#include "../../content/adjectifsFR.h"
#include "../../engine/widgets/Label.h"
#include "../../players/PlayerRoster.h"
#include "../../shell/Language.h"

void Game5Controller::start() {
    PreferenceStore& store = services().store;
    if (Language::isEnglish(store))
        adjectifs_.Fill(adjectifsEN);
    else
        adjectifs_.Fill(adjectifsFR);
    numberOfPlayers = PlayerRoster::count(store);
    actualPlayer = 1;
    GenerateAdverbe();
    update();
}

void Game5Controller::update() {
    if (textNamePlayer) textNamePlayer->setText(PlayerRoster::name(services().store, actualPlayer));
}

void Game5Controller::NextPlayer() {
    actualPlayer = PlayerRoster::next(actualPlayer, numberOfPlayers);
    GenerateAdverbe();
}

void Game5Controller::GenerateAdverbe() {
    const std::string adjective = adjectifs_.Draw(services().random);
    if (textAdverbe) textAdverbe->setText(adjective);
}
