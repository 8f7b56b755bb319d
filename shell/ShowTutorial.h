#pragma once
#include <vector>

#include "../engine/Component.h"

class ModalWindow;

// Opens a game's tutorial window on the first visit of that game, and never again: the key
// "Tutorial" + the game's number is written as the window opens.
class ShowTutorial : public Component {
public:
    int actualGame = 0;                        // set in the scene: the game's number
    std::vector<SceneObject*> othersObjects;   // set in the scene: kept hidden while the tutorial is pending
    ModalWindow* panelTutorial = nullptr;      // set in the scene: the tutorial window

    // The first-visit check.
    void start() override;
};
