/*
 * Fills and updates a board of eight slots per list, where index i belongs to player i + 1.
 * display chooses the visible slots and writes the names, but leaves the score text alone;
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
             const std::array<SceneObject*, 8>& textPlayers, int count, PreferenceStore& store) {
    // The loop below indexes eight-entry lists with this count, so it is bounded here whatever the
    // caller passed: 0 becomes 2, 9 becomes 8.
    count = PlayerRoster::clampCount(count);
    DisplayForPlayerCount(textScores, count);
    DisplayForPlayerCount(buttonScores, count);
    DisplayForPlayerCount(textPlayers, count);
    for (int i = 0; i < count; ++i) {
        const auto entry = static_cast<std::size_t>(i);
        std::string name = PlayerRoster::name(store, i + 1);
        // Written before the fallback below, so a player without a name keeps an empty label while
        // the button still gets a numbered name.
        if (textPlayers[entry])
            if (auto* label = textPlayers[entry]->getComponent<Label>()) label->setText(name);
        // The point button is read out with the player's name: "+1 pour Alice".
        if (name.empty()) name = Texts::fill(Texts::of(store, Text::players_field), {{"n", std::to_string(i + 1)}});
        if (buttonScores[entry])
            if (auto* point = buttonScores[entry]->getComponent<Button>())
                point->setAccessibleName(Texts::fill(Texts::of(store, Text::score_point), {{"name", name}}));
    }
}

void addPoint(std::array<int, 8>& scores, const std::array<Label*, 8>& textScores, int player) {
    if (player < 1 || player > 8) return;
    const auto i = static_cast<std::size_t>(player - 1);
    ++scores[i];
    if (textScores[i]) textScores[i]->setText(std::to_string(scores[i]));
}

}  // namespace ScoreBoard
