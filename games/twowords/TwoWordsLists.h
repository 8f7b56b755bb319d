#pragma once
#include <vector>

#include "../../content/Lists.h"

// Game 14's words: each list's name (the file packed for the app), its writer's file in content/
// and the rules its entries keep, which the build checks as it packs them.
namespace Lists {
inline constexpr ListInfo words_FR{"words_FR"};
inline constexpr ListInfo words_EN{"words_EN"};
}  // namespace Lists

namespace GameListFiles {
inline std::vector<ContentFile> twowords() {
    return {
        {Lists::words_FR, "fr/words.txt",
         {.count = 312, .shape = Shape::Word, .length = {3, 17},
          .repeats = {"Pirate", "Licorne", "Volcan", "Fantôme", "Robot", "Requin", "Momie", "Chocolat", "Pizza"}}},
        {Lists::words_EN, "en/words.txt",
         {.count = 297, .shape = Shape::Word, .length = {3, 17},
          .repeats = {"Ghost", "Volcano", "Igloo", "Robot"}}},
    };
}
}  // namespace GameListFiles
