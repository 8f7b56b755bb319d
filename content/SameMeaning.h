#pragma once
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ContentFiles.h"

// No two words of one definitions list may share a meaning: a vote showing both would have two
// right answers. For English, WordNet (Debian's wordnet-base) says which words share a meaning;
// for both languages, a reader's table, content/same-meaning/<language>.txt, lists words that
// must never stand in one list together.

// A definitions game's two lists, standing side by side entry by entry.
struct VoteLists {
    ListInfo words, definitions;
    std::string_view language;  // "fr" or "en"
};

std::span<const VoteLists> voteLists();

// WordNet's senses of English words, read from its index and data files.
class WordNet {
public:
    struct Synset {
        std::string id;                   // part of speech and offset: "n02981911"
        std::vector<std::string> lemmas;  // in lower case, words joined by "_"
        std::string gloss;
    };

    explicit WordNet(std::string folder = "/usr/share/wordnet");
    // Why WordNet cannot be read (a file missing), or empty.
    const std::vector<std::string>& problems() const { return problems_; }
    // The senses of a word written as a list writes it ("ignis fatuus", soft hyphens and all).
    std::vector<Synset> synsets(std::string_view word);

private:
    std::string folder_;
    std::vector<std::string> problems_;
    std::map<std::string, std::vector<std::string>, std::less<>> index_;  // lemma -> synset ids
    std::map<std::string, Synset, std::less<>> read_;                     // synset id -> synset
};

// The reader's table: groups of words of one meaning, a group a line, words separated by " | ".
struct SameMeaningTable {
    std::string file;
    std::vector<std::vector<std::string>> groups;
    std::vector<std::size_t> lines;  // each group's line in the file
    std::vector<std::string> problems;
};

// The table of a language in the content folder: content/same-meaning/<language>.txt.
std::string sameMeaningTablePath(std::string_view language, const std::string& folder = contentFolder());
SameMeaningTable readSameMeaningTable(const std::string& path);
SameMeaningTable sameMeaningTable(std::string_view text, const std::string& file);

// One line for each two words of the list that share a meaning: two words of one group of the
// table; with WordNet, two words of one synset, or a definition that names another word of the
// list, or a synonym of it that WordNet writes in two words or more ("odds and ends").
std::vector<std::string> sameMeaningFaults(const VoteLists& vote, const ReadLists& read, const SameMeaningTable& table,
                                           WordNet* wordNet);
