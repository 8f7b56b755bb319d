/*
 * Declares the names of ten song lists, five in French and five in English, and ties each to its
 * text file and the rules for its entries. The same constants serve twice: syllables() pairs them
 * with files for the build, and songLists() in the song panel pairs them by language for the game.
 */
#pragma once
#include <vector>

#include "../../content/Lists.h"

// The song lists of game 1, one per era, which its song panel shows eight at a time: each list's
// name (the file packed for the app), its writer's file in content/ and the rules its entries
// keep, which the build checks as it packs them.
namespace Lists {
// A constant alone doesn't bring a list into the game: it also needs its entry in syllables() and
// its place in songLists(), where the era order is set.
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

namespace GameListFiles {
// Each file has its own count, and the two languages of an era may differ: the 1990s have 71 in
// French and 65 in English. The children's songs have no decade and a lower minimum length, 5
// instead of 8.
inline std::vector<ContentFile> syllables() {
    // Designated initializers must keep the order in which the fields are declared, so repeats
    // goes between length and decade. The counts also set how long an era lasts: a panel list
    // takes two 1980s songs, so 70 entries are down to 4 after 33 lists, within MusicManager's
    // refill limit of 5.
    return {
        {Lists::musics80sFR, "fr/songs-1980s.txt",
         {.count = 70, .shape = Shape::Text, .length = {8, 70},
          .decade = 1980, .spellChecked = false}},
        {Lists::musics90sFR, "fr/songs-1990s.txt",
         {.count = 71, .shape = Shape::Text, .length = {8, 70},
          .decade = 1990, .spellChecked = false}},
        {Lists::musics2000sFR, "fr/songs-2000s.txt",
         {.count = 81, .shape = Shape::Text, .length = {8, 70},
          .decade = 2000, .spellChecked = false}},
        {Lists::musics2010sFR, "fr/songs-2010s.txt",
         {.count = 92, .shape = Shape::Text, .length = {8, 70},
          .repeats = {"Stromae - Papaoutai"}, .decade = 2010, .spellChecked = false}},
        {Lists::musicsComptinesFR, "fr/children-songs.txt",
         {.count = 65, .shape = Shape::Text, .length = {5, 70},
          .spellChecked = false}},
        {Lists::musics80sEN, "en/songs-1980s.txt",
         {.count = 70, .shape = Shape::Text, .length = {8, 70},
          .repeats = {"Survivor - Eye of the Tiger"}, .decade = 1980, .spellChecked = false}},
        {Lists::musics90sEN, "en/songs-1990s.txt",
         {.count = 65, .shape = Shape::Text, .length = {8, 70},
          .repeats = {"Coolio - Gangsta's Paradise"}, .decade = 1990, .spellChecked = false}},
        {Lists::musics2000sEN, "en/songs-2000s.txt",
         {.count = 76, .shape = Shape::Text, .length = {8, 70},
          .repeats = {"OutKast - Hey Ya!",
                      "The Killers - Mr. Brightside",
                      "Rihanna - Umbrella"}, .decade = 2000, .spellChecked = false}},
        {Lists::musics2010sEN, "en/songs-2010s.txt",
         {.count = 65, .shape = Shape::Text, .length = {8, 70},
          .repeats = {"Pharrell Williams - Happy"}, .decade = 2010, .spellChecked = false}},
        {Lists::musicsComptinesEN, "en/children-songs.txt",
         {.count = 63, .shape = Shape::Text, .length = {5, 70},
          .repeats = {"Twinkle Twinkle Little Star"}, .spellChecked = false}},
    };
}
}  // namespace GameListFiles
