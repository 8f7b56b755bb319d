#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The content lists the games read, each packaged as a file of its own and fetched with its
// game. The lists themselves are text files in content/fr/ and content/en/; each game names
// its lists and their rules in its folder (games/<name>/<Name>Lists.h), and the build checks
// every list against its rules (ContentFiles.h) and packs it.
struct ListInfo {
    std::string_view name;

    // The packaged file's path, relative to the app.
    std::string file() const { return "content/" + std::string(name) + ".txt"; }
};

enum class Shape {
    Text,  // any text, with no space at either end
    Word,  // a noun or short expression with a capital first letter
    Joke,  // a riddle (question, empty line, punchline) or a dialogue (lines starting "- ")
    Ending,  // the end of a sentence begun elsewhere: one blank first, a full stop or "?" last
};

// For a list whose texts repeat by design rather than by exception (the dares): how many
// different texts stand that many times. {2, 41} reads "41 texts stand twice".
struct Standing {
    std::size_t times, texts;
};

// The fewest and most characters of an entry, line feeds included.
struct Length {
    std::size_t fewest, most;
};

// The rules a list's entries keep. A writer who adds or removes an entry changes its count; a
// text may stand twice in a list only if it is written in that list's repeats.
struct ListRules {
    std::size_t count;                           // the entries the list holds
    Shape shape;
    Length length;
    std::vector<std::string_view> repeats = {};  // the texts that stand twice in the list, on purpose
    std::vector<Standing> standing = {};         // if set, any text may repeat, as often as this says
    std::size_t endSpaces = 0;                   // entries ending in one or two spaces, on purpose
    int decade = 0;  // songs of a decade (1980 for the 1980s): each line "YYYY | entry", a year within it
    bool spellChecked = true;  // false where the words are names and titles, or looked up on their own
};

// A list, its writer's file within the content folder ("fr/jokes.txt", so
// content/<language>/<what it holds>.txt) and its rules.
struct ContentFile {
    ListInfo info;
    std::string_view source;
    ListRules rules;
};
