#pragma once
#include <vector>

#include "../../content/Lists.h"

// Game 12's rare words and their definitions: each list's name (the file packed for the app), its
// writer's file in content/ and the rules its entries keep, which the build checks as it packs
// them.
namespace Lists {
inline constexpr ListInfo motsFR{"motsFR"};
inline constexpr ListInfo definitionsFR{"definitionsFR"};
inline constexpr ListInfo motsEN{"motsEN"};
inline constexpr ListInfo definitionsEN{"definitionsEN"};
}  // namespace Lists

namespace GameListFiles {
inline std::vector<ContentFile> vote() {
    return {
        {Lists::motsFR, "fr/rare-words.txt",
         {.count = 153, .shape = Shape::Word, .length = {3, 30},
          .spellChecked = false}},
        {Lists::definitionsFR, "fr/definitions.txt", {.count = 153, .shape = Shape::Text, .length = {6, 140}}},
        {Lists::motsEN, "en/rare-words.txt",
         {.count = 373, .shape = Shape::Text, .length = {3, 30},
          .spellChecked = false}},
        {Lists::definitionsEN, "en/definitions.txt", {.count = 373, .shape = Shape::Text, .length = {5, 100}}},
    };
}
}  // namespace GameListFiles
