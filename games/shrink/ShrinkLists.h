#pragma once
#include <vector>

#include "../../content/Lists.h"

// Game 9's rules for the one who leaves the room: each list's name (the file packed for the app),
// its writer's file in content/ and the rules its entries keep, which the build checks as it packs
// them.
namespace Lists {
inline constexpr ListInfo reglesFR{"reglesFR"};
inline constexpr ListInfo reglesEN{"reglesEN"};
}  // namespace Lists

namespace GameListFiles {
inline std::vector<ContentFile> shrink() {
    return {
        {Lists::reglesFR, "fr/rules.txt", {.count = 71, .shape = Shape::Text, .length = {16, 180}}},
        {Lists::reglesEN, "en/rules.txt", {.count = 70, .shape = Shape::Text, .length = {16, 180}}},
    };
}
}  // namespace GameListFiles
