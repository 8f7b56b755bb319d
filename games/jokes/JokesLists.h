#pragma once
#include <vector>

#include "../../content/Lists.h"

// Game 8's jokes: each list's name (the file packed for the app), its writer's file in content/
// and the rules its entries keep, which the build checks as it packs them.
namespace Lists {
inline constexpr ListInfo jokesFR{"jokesFR"};
inline constexpr ListInfo jokesEN{"jokesEN"};
}  // namespace Lists

namespace GameListFiles {
inline std::vector<ContentFile> jokes() {
    return {
        {Lists::jokesFR, "fr/jokes.txt",
         {.count = 295, .shape = Shape::Joke, .length = {38, 219},
          .repeats = {"Pourquoi met-on les crocodiles en prison ?\n\nParce que les crocos dealent."}}},
        {Lists::jokesEN, "en/jokes.txt",
         {.count = 292, .shape = Shape::Joke, .length = {28, 234},
          .repeats = {"- Doctor, I feel like a pair of curtains.\n- Well, pull yourself together.",
                      "What do you call a fake noodle?\n\nAn impasta."}}},
    };
}
}  // namespace GameListFiles
