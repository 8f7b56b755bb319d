#pragma once
#include "../../engine/Component.h"
#include "../../scenes/GameDescriptor.h"
#include "../DrawPile.h"

class Label;

// The two-word game: two different words, one above the other, and a control for two more.
class Game14Controller : public Component {
public:
    Label* textTOP = nullptr;  // set in the scene: the upper word
    Label* textBOT = nullptr;  // set in the scene: the lower word
    GameList cards;            // set in the scene, from the game's descriptor

    // Picks the words of the stored language and shows the first pair.
    void start() override;
    // Shows a new pair: two draws from the words not yet shown, then a refill once fewer than
    // 20 are left.
    void Generate2Words();

    // The words not yet shown since the last fill.
    const std::vector<std::string>& wordUnused() const { return words_.working(); }
    // The full list every refill copies.
    const std::vector<std::string>& startList() const { return words_.backup(); }

private:
    DrawPile<std::string> words_{19};
};
