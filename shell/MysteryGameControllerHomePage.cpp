/*
 * Keeps the ninth game's tile on the home page up to date with its picture and texts, and handles
 * a tap on it. The texts are rewritten at every update in the stored language, so a language
 * switch needs no listener here.
 */
#include "MysteryGameControllerHomePage.h"

#include "../engine/World.h"
#include "../engine/widgets/Image.h"
#include "../engine/widgets/Label.h"
#include "../engine/widgets/ModalWindow.h"
#include "EventClickScript.h"
#include "Language.h"
#include "SceneController.h"
#include "SceneNames.h"
#include "texts/Texts.h"

void MysteryGameControllerHomePage::update() {
    if (imageGameMystery) imageGameMystery->setSprite(imageGameMysteryTile);
    if (Language::isEnglish(services().store)) {
        for (Label* title : textGameTitleEN)
            if (title) title->setText(std::string(Texts::english(Text::game9_title)));
        // Only the field is changed; the pop-up takes it up at the next OnPointerEnter.
        if (eventClickScript) eventClickScript->descriptionRegleEN = std::string(Texts::english(Text::game9_tile_description));
    } else {
        for (Label* title : textGameTitleFR)
            if (title) title->setText(std::string(Texts::french(Text::game9_title)));
        if (eventClickScript) eventClickScript->descriptionRegleFR = std::string(Texts::french(Text::game9_tile_description));
    }
}

void MysteryGameControllerHomePage::ClickMysteryButton() {
    // The choice of game 9 is passed on before the players window opens.
    if (auto* launcher = sibling<SceneController>()) launcher->SendGameChoosen(SceneNames::game(9));
    // If there is no such object, or it has no ModalWindow, nothing opens.
    if (SceneObject* menu = object().world().find("PlayersMenu"))
        if (auto* window = menu->getComponent<ModalWindow>()) window->open();
}
