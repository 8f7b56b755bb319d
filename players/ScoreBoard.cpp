/*
 * Lays out and updates a board whose scores and widgets belong to the caller, keeping nothing
 * between calls. display sets what is visible and then fills in the visible entries, while
 * addPoint changes one score and its label.
 */
#include "ScoreBoard.h"

#include <string>

#include "../engine/SceneObject.h"
#include "../engine/widgets/Label.h"
#include "DisplayForPlayerCount.h"
#include "PlayerRoster.h"
#include "../engine/widgets/Button.h"
#include "texts/Texts.h"

namespace ScoreBoard {

void display(const std::array<Label*, 8>& textScores, const std::array<SceneObject*, 8>& buttonScores,
             const std::array<SceneObject*, 8>& textPlayers, int count, PreferenceStore& store, Text buttonName) {
    // Clamped to 2 to 8 because the loop below indexes the arrays by it: 0 shows two entries, 9
    // shows eight.
    count = PlayerRoster::clampCount(count);
    DisplayForPlayerCount(textScores, count);
    DisplayForPlayerCount(buttonScores, count);
    DisplayForPlayerCount(textPlayers, count);
    for (int i = 0; i < count; ++i) {
        const auto entry = static_cast<std::size_t>(i);
        // The visible name stays blank if none was typed, unlike the button's spoken name, which
        // falls back to a numbered one.
        if (textPlayers[entry])
            if (auto* label = textPlayers[entry]->getComponent<Label>()) label->setText(PlayerRoster::name(store, i + 1));
        // The button is read out with what it does for whom: "+1 pour Alice".
        if (buttonScores[entry])
            if (auto* button = buttonScores[entry]->getComponent<Button>())
                button->setAccessibleName(
                    Texts::fill(Texts::of(store, buttonName), {{"name", PlayerRoster::spokenName(store, i + 1)}}));
    }
}

void addPoint(std::array<int, 8>& scores, const std::array<Label*, 8>& textScores, int player) {
    if (player < 1 || player > 8) return;
    const auto i = static_cast<std::size_t>(player - 1);
    ++scores[i];
    // The point is already counted by now, even for a player without a label.
    if (textScores[i]) textScores[i]->setText(std::to_string(scores[i]));
}

}  // namespace ScoreBoard
