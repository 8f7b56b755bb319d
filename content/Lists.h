#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The content lists the games read, each packaged as a file of its own and fetched with its
// game: a list's name and the number of entries its game expects. The lists themselves are in
// one header each beside this one, which the build packs and checks.
struct ListInfo {
    std::string_view name;
    std::size_t count;

    // The packaged file's path, relative to the app.
    std::string file() const { return "content/" + std::string(name) + ".txt"; }
};

namespace Lists {
inline constexpr ListInfo adjectifsFR{"adjectifsFR", 44};
inline constexpr ListInfo adjectifsEN{"adjectifsEN", 43};
inline constexpr ListInfo personnagesFR{"personnagesFR", 143};
inline constexpr ListInfo personnagesEN{"personnagesEN", 144};
inline constexpr ListInfo jokesFR{"jokesFR", 295};
inline constexpr ListInfo jokesEN{"jokesEN", 292};
inline constexpr ListInfo reglesFR{"reglesFR", 71};
inline constexpr ListInfo reglesEN{"reglesEN", 70};
inline constexpr ListInfo words_FR{"words_FR", 312};
inline constexpr ListInfo words_EN{"words_EN", 297};
inline constexpr ListInfo defautsDeBaseFR{"defautsDeBaseFR", 43};
inline constexpr ListInfo defautsDeBaseEN{"defautsDeBaseEN", 43};
inline constexpr ListInfo motsFR{"motsFR", 153};
inline constexpr ListInfo definitionsFR{"definitionsFR", 153};
inline constexpr ListInfo motsEN{"motsEN", 373};
inline constexpr ListInfo definitionsEN{"definitionsEN", 373};
}  // namespace Lists
