#pragma once
#include <vector>

#include "../../content/Lists.h"

// Game 11's questions: each list's name (the file packed for the app), its writer's file in
// content/ and the rules its entries keep, which the build checks as it packs them.
namespace Lists {
inline constexpr ListInfo questionsFR{"questionsFR"};
inline constexpr ListInfo questionsEN{"questionsEN"};
}  // namespace Lists

namespace GameListFiles {
inline std::vector<ContentFile> questions() {
    return {
        {Lists::questionsFR, "fr/questions.txt", {.count = 154, .shape = Shape::Text, .length = {12, 90}}},
        {Lists::questionsEN, "en/questions.txt", {.count = 153, .shape = Shape::Text, .length = {12, 90}}},
    };
}
}  // namespace GameListFiles
