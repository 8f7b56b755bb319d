/*
 * Finds items that two games both tell, by comparing sets of shortened, accent-free words instead
 * of the exact texts. sharedItemFaults turns both sides into items with itemsOf and compares them
 * pair by pair through tellTheSame, which gets its word sets from tellingWords. The lists must
 * already be in the ReadLists passed in: a side whose list is not there has no items and so gives
 * no faults.
 */
#include "GamesApart.h"

#include <algorithm>
#include <set>

#include "../games/dares/DaresLists.h"
#include "../games/jokes/JokesLists.h"
#include "../games/riddles/RiddlesLists.h"
#include "../games/secrets/SecretsLists.h"

namespace {

// Words too common in questions and riddles to tell one from another.
const std::set<std::string, std::less<>> questionWords{
    "quel", "quelle", "quels", "quelles", "plus", "dans", "pour", "avec", "sans", "mais", "tous", "tout", "toute",
    "fait", "what", "which", "that", "have", "does", "with", "your", "when", "there", "they", "this", "from",
    "into", "than", "them", "then", "were", "will", "would", "could", "about"};

// Adds the letter or digit that starts at `at` to the word, in lower case and without its
// accent ("é" as "e", "œ" as "oe"), and moves `at` past it; false for any other character.
bool takeLetter(std::string_view text, std::size_t& at, std::string& word) {
    static constexpr std::string_view latin1 =  // U+00C0 to U+00FF folded, "." for a sign or a ligature
        "aaaaaa.ceeeeiiii" "dnooooo.ouuuuyts" "aaaaaa.ceeeeiiii" "dnooooo.ouuuuyty";
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
        ++at;
        if ((byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')) word += static_cast<char>(byte);
        else if (byte >= 'A' && byte <= 'Z') word += static_cast<char>(byte - 'A' + 'a');
        else return false;
        return true;
    }
    // The position moves on even when the character is refused, as it does for ASCII above, or
    // tellingWords would never end. Characters of three or four bytes end a word: the curly
    // apostrophe in "l’eau" parts "l" from "eau".
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
    const std::size_t start = at;
    at = std::min(text.size(), at + length);
    if (length != 2 || at != start + 2) return false;
    // "é" is C3 A9, which gives 0xE9; less 0xC0 that is index 41 in latin1, an "e".
    const char32_t c = (static_cast<char32_t>(byte & 0x1F) << 6) | (static_cast<unsigned char>(text[start + 1]) & 0x3F);
    if (c == 0xC6 || c == 0xE6) word += "ae";
    else if (c == 0x152 || c == 0x153) word += "oe";
    else if (c >= 0xC0 && c <= 0xFF && latin1[c - 0xC0] != '.') word += latin1[c - 0xC0];
    else return false;
    return true;
}

// The words that tell one text from another, each as its first five letters.
std::set<std::string> tellingWords(std::string_view text) {
    std::set<std::string> words;
    std::string word;
    auto finish = [&] {
        // The word is looked up before it is cut, as questionWords holds whole words. "combien" is
        // kept as "combi", and once however often the text has it.
        if (word.size() >= 4 && !questionWords.contains(word)) words.insert(word.substr(0, 5));
        word.clear();
    };
    for (std::size_t at = 0; at < text.size();)
        if (!takeLetter(text, at, word)) finish();
    finish();
    return words;
}

// An item as a game tells it: what it asks, and the whole of it.
struct Item {
    std::string prompt, whole;
    std::size_t entry;  // from 0
};

std::vector<Item> itemsOf(const GameItems& side, const ReadLists& read) {
    std::vector<Item> items;
    const auto list = read.find(side.list.name);
    if (list == read.end()) return items;
    const ListContents* answers = nullptr;
    if (side.answers) {
        const auto found = read.find(side.answers->name);
        if (found == read.end()) return items;
        answers = &found->second;
    }
    const std::vector<std::string>& entries = list->second.entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A text without an empty line, such as a dialogue, is its own prompt, since find then
        // gives npos and substr takes it all.
        Item item{entries[i].substr(0, entries[i].find("\n\n")), entries[i], i};
        if (answers) {
            // Answers belong to entries by position, so the items stop where the answers run out.
            if (i >= answers->entries.size()) break;
            item.whole += "\n" + answers->entries[i];
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

std::span<const GamesApart> gamesApart() {
    static const GamesApart table[] = {
        {{Lists::devinettesFR, Lists::reponsesFR}, {Lists::jokesFR, std::nullopt}},
        {{Lists::devinettesEN, Lists::reponsesEN}, {Lists::jokesEN, std::nullopt}},
        {{Lists::defautsDeBaseFR, std::nullopt}, {Lists::gages, std::nullopt}},
    };
    return table;
}

bool tellTheSame(std::string_view a, std::string_view b) {
    const std::set<std::string> first = tellingWords(a), second = tellingWords(b);
    std::size_t shared = 0;
    for (const std::string& word : first) shared += second.contains(word);
    // The shorter text sets the measure: of its 5 words 4 must be shared, as 4*4 reaches 3*5 and
    // 4*3 does not; of 4 words, 3 are enough. A text with fewer than three telling words matches
    // nothing.
    return shared >= 3 && 4 * shared >= 3 * std::min(first.size(), second.size());
}

std::vector<std::string> sharedItemFaults(const GamesApart& apart, const ReadLists& read) {
    std::vector<std::string> faults;
    const std::vector<Item> first = itemsOf(apart.first, read), second = itemsOf(apart.second, read);
    for (const Item& one : first)
        for (const Item& other : second)
            if (tellTheSame(one.prompt, other.prompt) || tellTheSame(one.whole, other.whole)) {
                // Both lookups succeed, since itemsOf gives items only for a list present in read.
                // An item that matches two others gives two faults.
                const ListContents& firstList = read.find(apart.first.list.name)->second;
                const ListContents& secondList = read.find(apart.second.list.name)->second;
                faults.push_back(entryPlace(firstList, apart.first.list.name, one.entry) + " tells what " +
                                 entryPlace(secondList, apart.second.list.name, other.entry) +
                                 " tells too, and two games must not share an item: \"" +
                                 one.prompt.substr(0, one.prompt.find('\n')) + "\"");
            }
    return faults;
}
