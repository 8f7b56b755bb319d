#pragma once
#include <array>

#include "../engine/Component.h"

class InputField;
class Label;
class Slider;

// The players menu: how many play (2 to 8) and their names. Every change is written to the
// store at once; the game scene that loads next reads it.
class Players : public Component {
public:
    int numberPlayers = 0;
    std::array<InputField*, 8> inputFields{};  // set in the scene; field i names player i + 1
    Slider* slider = nullptr;                  // set in the scene; whole steps from 2 to 8
    Label* textJoueurs = nullptr;              // the count, in French
    Label* textPlayers = nullptr;              // the count, in English (optional)

    // Loads the roster into the menu, the first time the menu is shown.
    void start() override;
    // Takes the slider's count, shows it, stores it and shows that many fields.
    void GetNumber(Slider& slider);
    // Stores a field's text under the key of its player.
    void SaveNamePlayer(InputField& inputField);
    // Shows the first numberPlayers fields and hides the rest.
    void DisplayInputFields();

private:
    void showCount();
};
