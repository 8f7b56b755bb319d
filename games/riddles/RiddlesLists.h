#pragma once
#include <vector>

#include "../../content/Lists.h"

// Game 13's riddles and their answers: each list's name (the file packed for the app), its
// writer's file in content/ and the rules its entries keep, which the build checks as it packs
// them.
namespace Lists {
inline constexpr ListInfo devinettesFR{"devinettesFR"};
inline constexpr ListInfo reponsesFR{"reponsesFR"};
inline constexpr ListInfo devinettesEN{"devinettesEN"};
inline constexpr ListInfo reponsesEN{"reponsesEN"};
}  // namespace Lists

namespace GameListFiles {
inline std::vector<ContentFile> riddles() {
    return {
        // A riddle and its answer stand on the same entry of their two files.
        {Lists::devinettesFR, "fr/riddles.txt", {.count = 105, .shape = Shape::Text, .length = {20, 240}}},
        {Lists::reponsesFR, "fr/riddle-answers.txt", {.count = 105, .shape = Shape::Text, .length = {1, 130}}},
        {Lists::devinettesEN, "en/riddles.txt", {.count = 113, .shape = Shape::Text, .length = {20, 240}}},
        {Lists::reponsesEN, "en/riddle-answers.txt", {.count = 113, .shape = Shape::Text, .length = {1, 130}}},
    };
}
}  // namespace GameListFiles
