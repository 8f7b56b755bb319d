/*
 * Matches players to labels by index, so current 3 picks index 2; a current of 0 matches none, and
 * each label visited gets the others' colour.
 */
#include "ScoreColours.h"

#include "../engine/widgets/Label.h"

void colourScores(const std::array<Label*, 8>& scores, int count, int current, Colour currentColour,
                  Colour othersColour) {
    for (int i = 0; i < count && i < 8; ++i) {
        Label* label = scores[static_cast<std::size_t>(i)];
        if (!label) continue;
        if (i == current - 1)
            label->setColour(currentColour, ColourRole::currentPlayer);
        else
            label->setColour(othersColour, ColourRole::otherPlayer);
    }
}
