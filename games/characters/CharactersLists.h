#pragma once
#include <vector>

#include "../../content/Lists.h"

// Game 6's characters: each list's name (the file packed for the app), its writer's file in
// content/ and the rules its entries keep, which the build checks as it packs them.
namespace Lists {
inline constexpr ListInfo personnagesFR{"personnagesFR"};
inline constexpr ListInfo personnagesEN{"personnagesEN"};
}  // namespace Lists

namespace GameListFiles {
inline std::vector<ContentFile> characters() {
    return {
        {Lists::personnagesFR, "fr/characters.txt",
         {.count = 143, .shape = Shape::Text, .length = {4, 25},
          .repeats = {"Astérix", "Pikachu"}}},
        {Lists::personnagesEN, "en/characters.txt",
         {.count = 144, .shape = Shape::Text, .length = {4, 25},
          .repeats = {"Harry Potter"}}},
    };
}
}  // namespace GameListFiles
