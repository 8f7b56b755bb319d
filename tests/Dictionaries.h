#pragma once
#include <fstream>
#include <set>
#include <string>
#include <string_view>

// The system's dictionaries, as Debian installs them: hunspell's French word list and
// WordNet's English index. A word is found as it stands in them, a lemma or a stem.
namespace Dictionaries {
inline constexpr const char* french = "/usr/share/hunspell/fr.dic";
inline constexpr const char* englishIndexes[] = {"/usr/share/wordnet/index.noun", "/usr/share/wordnet/index.verb",
                                                 "/usr/share/wordnet/index.adj", "/usr/share/wordnet/index.adv"};

// The stems of hunspell's French dictionary: each line's text before its flags. Empty if the
// dictionary is not installed.
inline std::set<std::string, std::less<>> frenchWords() {
    std::set<std::string, std::less<>> words;
    std::ifstream in(french);
    std::string line;
    std::getline(in, line);  // the entry count
    while (std::getline(in, line)) words.insert(line.substr(0, line.find_first_of("/\t ")));
    return words;
}

// WordNet's lemmas in lower case, words joined by "_". Empty if WordNet is not installed.
inline std::set<std::string, std::less<>> englishWords() {
    std::set<std::string, std::less<>> words;
    for (const char* index : englishIndexes) {
        std::ifstream in(index);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != ' ') words.insert(line.substr(0, line.find(' ')));
    }
    return words;
}

// The entry as a dictionary spells it: soft hyphens (line-break hints) left out, the first
// letter in lower case (French accented capitals included), and for WordNet blanks as "_".
inline std::string lookupForm(std::string_view entry, bool wordNet) {
    std::string out;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        if (entry.substr(i, 2) == "\xC2\xAD") {
            ++i;
            continue;
        }
        out += wordNet && entry[i] == ' ' ? '_' : entry[i];
    }
    if (!out.empty() && out[0] >= 'A' && out[0] <= 'Z') out[0] = static_cast<char>(out[0] - 'A' + 'a');
    else if (out.size() > 1 && static_cast<unsigned char>(out[0]) == 0xC3 && static_cast<unsigned char>(out[1]) >= 0x80 &&
             static_cast<unsigned char>(out[1]) <= 0x9E)
        out[1] = static_cast<char>(out[1] + 0x20);
    if (wordNet)
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}
}  // namespace Dictionaries
