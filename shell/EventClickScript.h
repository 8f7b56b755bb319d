#pragma once
#include <string>

#include "../engine/Component.h"

class Label;
class NotificationPopup;

// On a control such as a game tile: when a finger or pointer comes onto it, its description
// pops up in the current language.
class EventClickScript : public Component {
public:
    std::string descriptionRegleFR;            // set in the scene
    std::string descriptionRegleEN;            // set in the scene
    std::string descriptionRegle;              // the description last shown
    Label* textPopup = nullptr;                // set in the scene: the label inside the pop-up
    NotificationPopup* popup = nullptr;        // set in the scene: the description pop-up

    // Shows the description of the stored language in the pop-up.
    void OnPointerEnter();
};
