#include "ScoreBoard.h"

#include <string>

#include "../engine/SceneObject.h"
#include "../engine/widgets/Label.h"
#include "DisplayForPlayerCount.h"
#include "PlayerRoster.h"

namespace ScoreBoard {

void display(const std::array<Label*, 8>& textScores, const std::array<SceneObject*, 8>& buttonScores,
             const std::array<SceneObject*, 8>& textPlayers, int count, PreferenceStore& store) {
    count = PlayerRoster::clampCount(count);
    DisplayForPlayerCount(textScores, count);
    DisplayForPlayerCount(buttonScores, count);
    DisplayForPlayerCount(textPlayers, count);
    for (int i = 0; i < count; ++i)
        if (textPlayers[static_cast<std::size_t>(i)])
            if (auto* name = textPlayers[static_cast<std::size_t>(i)]->getComponent<Label>())
                name->setText(PlayerRoster::name(store, i + 1));
}

void addPoint(std::array<int, 8>& scores, const std::array<Label*, 8>& textScores, int player) {
    if (player < 1 || player > 8) return;
    const auto i = static_cast<std::size_t>(player - 1);
    ++scores[i];
    if (textScores[i]) textScores[i]->setText(std::to_string(scores[i]));
}

}  // namespace ScoreBoard
