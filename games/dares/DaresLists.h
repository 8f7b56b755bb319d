#pragma once
#include <vector>

#include "../../content/Lists.h"

// Game 3's dares, in French in both languages: each list's name (the file packed for the app), its
// writer's file in content/ and the rules its entries keep, which the build checks as it packs
// them.
namespace Lists {
inline constexpr ListInfo gages{"gages"};  // the dares, French in both languages
}  // namespace Lists

namespace GameListFiles {
inline std::vector<ContentFile> dares() {
    return {
        // The dares: 263 different texts, most once, some drawn more often by standing more than
        // once; "RENCONTRE ! Tout le monde trinque et boit une gorgée !" is the one that stands six times.
        {Lists::gages, "fr/gages.txt",
         {.count = 314, .shape = Shape::Text, .length = {14, 481},
          .standing = {{2, 41}, {3, 1}, {4, 1}, {6, 1}}, .endSpaces = 14}},
    };
}
}  // namespace GameListFiles
