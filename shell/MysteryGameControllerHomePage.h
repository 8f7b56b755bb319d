#pragma once
#include <string>
#include <vector>

#include "../engine/Component.h"

class EventClickScript;
class Image;
class Label;

// The home tile of game 9, The Shrink: keeps its picture, titles and descriptions in the
// current language, and records the game and opens the players menu when chosen.
class MysteryGameControllerHomePage : public Component {
public:
    std::vector<Label*> textGameTitleFR;        // set in the scene
    std::vector<Label*> textGameTitleEN;        // set in the scene
    Image* imageGameMystery = nullptr;          // set in the scene: the tile's picture
    std::string imageGameMysteryTile;           // set in the scene: the picture it shows
    EventClickScript* eventClickScript = nullptr;  // set in the scene: the tile's pop-up

    // Refreshes the picture, the title of the stored language and its description.
    void update() override;
    // Records "Game9" as the chosen game and opens the players menu.
    void ClickMysteryButton();
};
