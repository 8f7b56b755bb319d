#pragma once
#include <array>
#include <string_view>

#include "../../engine/Component.h"

class Label;
class PlayerManager;

// The syllable game's draw: a chain of syllables for the current player to sing a song with,
// one syllable in rounds 1 and 2, two in rounds 3 and 4, three in rounds 5 to 7 and four from
// round 8 on. The round is read from the PlayerManager on the same object.
class SyllableManager : public Component {
public:
    Label* textSyllables = nullptr;          // set in the scene: the chain drawn last
    PlayerManager* playerManager = nullptr;  // found on the same object when the game starts

    // The syllables, the same in both languages. "Toc" stands twice, so it comes up twice as often.
    static const std::array<std::string_view, 54> syllables;

    // Finds the PlayerManager and shows the first chain.
    void start() override;
    // Draws four syllables and shows as many as the round calls for, joined by "-".
    void SetRandomSyllable();
    // How many syllables a chain holds in that round.
    static int chainLength(int round);
};
