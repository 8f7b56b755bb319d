#pragma once
#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Lists.h"

class Spelling;

// Every content list with the rules its entries keep, for the build's check-and-pack step and
// for native tests, which read the lists from the same text files.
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

struct ListRules {
    std::size_t count;                      // the entries the list holds
    Shape shape;
    std::size_t minChars, maxChars;         // length in characters, line feeds included
    std::vector<std::string_view> repeats;  // the texts that stand twice in the list, on purpose
    std::vector<Standing> standing;         // if set, any text may repeat, as often as this says
    std::size_t endSpaces = 0;              // entries ending in one or two spaces, on purpose
    int decade = 0;  // songs of a decade (1980 for the 1980s): each line "YYYY | entry", a year within it
    bool spellChecked = true;  // false where the words are names and titles, or looked up on their own
};

struct ContentFile {
    ListInfo info;
    std::string_view source;  // the writer's file, within the content folder: "fr/jokes.txt"
    ListRules rules;
};

struct ListContents {
    std::vector<std::string> entries;
    std::vector<std::string> faults;  // one line each, naming the file, the line and the entry
    std::vector<std::size_t> lines;   // the file's line each entry starts on
    std::string file;                 // the file as the faults name it
};

// Lists as read, by list name, for the checks that look at several lists at once.
using ReadLists = std::map<std::string, ListContents, std::less<>>;
// Where an entry of a list read stands, as a fault names it: "fr/jokes.txt:540: jokesFR entry 137".
std::string entryPlace(const ListContents& list, std::string_view name, std::size_t entry);

// Every list of the app.
std::span<const ContentFile> contentFiles();
// The folder of the writers' files in this source tree.
std::string contentFolder();
// The list's language, from its file's folder: "fr", "en", or empty for another folder.
std::string_view languageOf(const ContentFile& list);
// The list's entries, read from its file in the folder, with every fault against its rules.
// A French list's entries come with French typography (content/Typography.h), and so do its
// allowed repeats. Given a spell check of the list's language, an unknown word is a fault too.
ListContents readList(const ContentFile& list, const std::string& folder = contentFolder(),
                      Spelling* spelling = nullptr);
ListContents readList(const ListInfo& list, const std::string& folder = contentFolder());
// The same for the text of the list's file; where names the file in the faults.
ListContents checkList(const ContentFile& list, std::string_view text, std::string_view where,
                       Spelling* spelling = nullptr);
