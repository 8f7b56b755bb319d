#pragma once
#include <vector>

#include "../../content/Lists.h"

// Game 7's secrets: each list's name (the file packed for the app), its writer's file in content/
// and the rules its entries keep, which the build checks as it packs them.
namespace Lists {
inline constexpr ListInfo defautsDeBaseFR{"defautsDeBaseFR"};
inline constexpr ListInfo defautsDeBaseEN{"defautsDeBaseEN"};
}  // namespace Lists

namespace GameListFiles {
inline std::vector<ContentFile> secrets() {
    return {
        {Lists::defautsDeBaseFR, "fr/secrets.txt", {.count = 43, .shape = Shape::Text, .length = {12, 82}}},
        {Lists::defautsDeBaseEN, "en/secrets.txt", {.count = 43, .shape = Shape::Text, .length = {12, 82}}},
    };
}
}  // namespace GameListFiles
