#pragma once
#include <string>

#include "../engine/Component.h"

class Label;
class NotificationPopup;

// A game's tip: it pops up once per visit, after timer seconds of time counted while the
// tutorial window is out of the way.
class ConseilsManager : public Component {
public:
    NotificationPopup* popup = nullptr;  // set in the scene: the tip pop-up
    Label* textConseil = nullptr;        // set in the scene: the label inside it
    bool usePanelTutorial = true;        // set in the scene: true while the tutorial is in use
    std::string conseilDebutFR;          // set in the scene
    std::string conseilDebutEN;          // set in the scene
    float timer = 2.0f;                  // seconds before the tip opens
    float actualTime = 0.0f;             // seconds counted so far
    bool opened = false;

    // Prepares the tip in the stored language.
    void start() override;
    // Counts time and opens the tip when it is due.
    void update() override;
    // Whether the tutorial window is in use; closing the tutorial passes false.
    void SetPanelTutorialState(bool state) { usePanelTutorial = state; }
};
