#pragma once
#include <vector>

#include "../../content/Lists.h"

// Game 10's conditions, actions and extra rules: each list's name (the file packed for the app),
// its writer's file in content/ and the rules its entries keep, which the build checks as it packs
// them.
namespace Lists {
inline constexpr ListInfo nombresFR{"nombresFR"};
inline constexpr ListInfo nombresEN{"nombresEN"};
inline constexpr ListInfo reglesSerieFR{"reglesSerieFR"};
inline constexpr ListInfo reglesSerieEN{"reglesSerieEN"};
inline constexpr ListInfo reglesSpecialsFR{"reglesSpecialsFR"};
inline constexpr ListInfo reglesSpecialsEN{"reglesSpecialsEN"};
}  // namespace Lists

namespace GameListFiles {
inline std::vector<ContentFile> series() {
    return {
        {Lists::nombresFR, "fr/series-conditions.txt", {.count = 32, .shape = Shape::Text, .length = {6, 60}}},
        {Lists::nombresEN, "en/series-conditions.txt", {.count = 32, .shape = Shape::Text, .length = {6, 60}}},
        {Lists::reglesSerieFR, "fr/series-actions.txt", {.count = 22, .shape = Shape::Ending, .length = {8, 80}}},
        {Lists::reglesSerieEN, "en/series-actions.txt", {.count = 22, .shape = Shape::Ending, .length = {8, 80}}},
        {Lists::reglesSpecialsFR, "fr/series-extra-rules.txt", {.count = 14, .shape = Shape::Text, .length = {16, 90}}},
        {Lists::reglesSpecialsEN, "en/series-extra-rules.txt", {.count = 14, .shape = Shape::Text, .length = {16, 90}}},
    };
}
}  // namespace GameListFiles
