#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "../../engine/Component.h"
#include "texts/TextKeys.h"

class Label;
class ModalWindow;

// The challenge of game 2: a letter and a theme drawn at random, with repeats, shown in the
// challenge window with the player the arrow picked. Some letters stand more than once, so
// they come up more often.
class GageController : public Component {
public:
    ModalWindow* panelGage = nullptr;  // set in the scene: the challenge window
    Label* themeTexte = nullptr;       // set in the scene
    Label* lettreTexte = nullptr;      // set in the scene
    Label* namePlayer = nullptr;       // set in the scene: whose challenge it is
    std::vector<std::string> themes;   // the themes of the stored language, once started

    // The letters, the same in both languages: A, D and E three times; B, C, I, M, N, O, R, S
    // and U twice; every other letter once.
    static const std::array<std::string_view, 41> alphabet;
    // The themes, in the same order in both languages.
    static const std::array<Text, 30> themeTexts;

    // Takes the themes of the stored language.
    void start() override;
    // Draws a letter and a theme, names the player the arrow picked (TourManagerGame2 beside
    // it), then opens the window.
    void ShowGage();

private:
    void DefineGage();
};
