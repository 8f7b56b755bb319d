#pragma once
#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Lists.h"

class Spelling;

// The check of every content list against its rules, for the build's check-and-pack step and
// for native tests, which read the lists from the same text files.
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

// Every list of the app: the lists of each game's folder, gathered by the build.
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
