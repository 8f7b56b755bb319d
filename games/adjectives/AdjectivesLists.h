#pragma once
#include <vector>

#include "../../content/Lists.h"

// Game 5's adjectives: each list's name (the file packed for the app), its writer's file in
// content/ and the rules its entries keep, which the build checks as it packs them.
namespace Lists {
inline constexpr ListInfo adjectifsFR{"adjectifsFR"};
inline constexpr ListInfo adjectifsEN{"adjectifsEN"};
}  // namespace Lists

namespace GameListFiles {
inline std::vector<ContentFile> adjectives() {
    return {
        {Lists::adjectifsFR, "fr/adjectives.txt", {.count = 44, .shape = Shape::Word, .length = {2, 20}}},
        {Lists::adjectifsEN, "en/adjectives.txt", {.count = 43, .shape = Shape::Word, .length = {2, 20}}},
    };
}
}  // namespace GameListFiles
