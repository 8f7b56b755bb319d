#include "MysteryGameControllerHomePage.h"

#include "../engine/World.h"
#include "../engine/widgets/Image.h"
#include "../engine/widgets/Label.h"
#include "../engine/widgets/ModalWindow.h"
#include "EventClickScript.h"
#include "Language.h"
#include "SceneController.h"

void MysteryGameControllerHomePage::update() {
    if (imageGameMystery) imageGameMystery->setSprite(imageGameMysteryTile);
    if (Language::isEnglish(services().store)) {
        for (Label* title : textGameTitleEN)
            if (title) title->setText("The Schrink");
        if (eventClickScript) eventClickScript->descriptionRegleEN = "A game where you have to find the disease of your patients.";
    } else {
        for (Label* title : textGameTitleFR)
            if (title) title->setText("Le Psy");
        if (eventClickScript) eventClickScript->descriptionRegleFR = "Un jeu où vous devez trouver la maladie de vos patients.";
    }
}

void MysteryGameControllerHomePage::ClickMysteryButton() {
    if (auto* launcher = sibling<SceneController>()) launcher->SendGameChoosen("Game9");
    if (SceneObject* menu = object().world().find("PlayersMenu"))
        if (auto* window = menu->getComponent<ModalWindow>()) window->open();
}
