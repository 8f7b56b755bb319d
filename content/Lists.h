#pragma once
#include <string>
#include <string_view>

// The content lists the games read, each packaged as a file of its own and fetched with its
// game. The lists themselves are text files in content/fr/ and content/en/, which the build
// checks against their rules (ContentFiles.cpp) and packs.
struct ListInfo {
    std::string_view name;

    // The packaged file's path, relative to the app.
    std::string file() const { return "content/" + std::string(name) + ".txt"; }
};

namespace Lists {
inline constexpr ListInfo adjectifsFR{"adjectifsFR"};
inline constexpr ListInfo adjectifsEN{"adjectifsEN"};
inline constexpr ListInfo personnagesFR{"personnagesFR"};
inline constexpr ListInfo personnagesEN{"personnagesEN"};
inline constexpr ListInfo jokesFR{"jokesFR"};
inline constexpr ListInfo jokesEN{"jokesEN"};
inline constexpr ListInfo reglesFR{"reglesFR"};
inline constexpr ListInfo reglesEN{"reglesEN"};
inline constexpr ListInfo words_FR{"words_FR"};
inline constexpr ListInfo words_EN{"words_EN"};
inline constexpr ListInfo defautsDeBaseFR{"defautsDeBaseFR"};
inline constexpr ListInfo defautsDeBaseEN{"defautsDeBaseEN"};
inline constexpr ListInfo questionsFR{"questionsFR"};
inline constexpr ListInfo questionsEN{"questionsEN"};
inline constexpr ListInfo devinettesFR{"devinettesFR"};
inline constexpr ListInfo reponsesFR{"reponsesFR"};
inline constexpr ListInfo devinettesEN{"devinettesEN"};
inline constexpr ListInfo reponsesEN{"reponsesEN"};
inline constexpr ListInfo nombresFR{"nombresFR"};
inline constexpr ListInfo nombresEN{"nombresEN"};
inline constexpr ListInfo reglesSerieFR{"reglesSerieFR"};
inline constexpr ListInfo reglesSerieEN{"reglesSerieEN"};
inline constexpr ListInfo reglesSpecialsFR{"reglesSpecialsFR"};
inline constexpr ListInfo reglesSpecialsEN{"reglesSpecialsEN"};
inline constexpr ListInfo gages{"gages"};  // the dares, French in both languages
inline constexpr ListInfo motsFR{"motsFR"};
inline constexpr ListInfo definitionsFR{"definitionsFR"};
inline constexpr ListInfo motsEN{"motsEN"};
inline constexpr ListInfo definitionsEN{"definitionsEN"};
inline constexpr ListInfo musics80sFR{"musics80sFR"};
inline constexpr ListInfo musics90sFR{"musics90sFR"};
inline constexpr ListInfo musics2000sFR{"musics2000sFR"};
inline constexpr ListInfo musics2010sFR{"musics2010sFR"};
inline constexpr ListInfo musicsComptinesFR{"musicsComptinesFR"};
inline constexpr ListInfo musics80sEN{"musics80sEN"};
inline constexpr ListInfo musics90sEN{"musics90sEN"};
inline constexpr ListInfo musics2000sEN{"musics2000sEN"};
inline constexpr ListInfo musics2010sEN{"musics2010sEN"};
inline constexpr ListInfo musicsComptinesEN{"musicsComptinesEN"};
}  // namespace Lists
