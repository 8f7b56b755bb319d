/*
 * Checks the word and definition lists of both languages: that they read without faults, match in
 * number, hold no repeats, and use words found in a dictionary. The tests walk wordLists and
 * compare words in the form Dictionaries::lookupForm gives them. The dictionary test needs word
 * lists installed on the machine and stops with a hint when they are absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "../content/ContentFiles.h"
#include "Dictionaries.h"

namespace {

struct WordList {
    const char* name;
    ListInfo words, definitions;
    bool english;
};

// The order matters: the alphabetical test takes English by its index, 1.
const WordList wordLists[] = {
    {"French", Lists::motsFR, Lists::definitionsFR, false},
    {"English", Lists::motsEN, Lists::definitionsEN, true},
};

// Returns the entries and drops the faults, which is why the first test asks for those separately.
std::vector<std::string> read(const WordList&, const ListInfo& info) { return readList(info).entries; }

}  // namespace

TEST(VoteContent, WordsAndDefinitionsPairUpWithNoWordTwice) {
    for (const WordList& list : wordLists) {
        SCOPED_TRACE(list.name);
        EXPECT_EQ(readList(list.words).faults, std::vector<std::string>{});
        EXPECT_EQ(readList(list.definitions).faults, std::vector<std::string>{});
        const auto words = read(list, list.words);
        const auto definitions = read(list, list.definitions);
        // Two empty lists would agree in size and pass all that follows, so this stops first.
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(words.size(), definitions.size());
        std::map<std::string, int> seen;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string& word = words[i];
            EXPECT_FALSE(word.empty() || word.front() == ' ' || word.back() == ' ') << "word " << i + 1;
            // Comparing with exactly 2 reports a repeated word once, even if it stands three
            // times.
            if (++seen[Dictionaries::lookupForm(word, true)] == 2) ADD_FAILURE() << word << " stands twice";
        }
        for (std::size_t i = 0; i < definitions.size(); ++i) {
            const std::string& definition = definitions[i];
            EXPECT_FALSE(definition.empty() || definition.front() == ' ' || definition.back() == ' ')
                << "definition " << i + 1;
            // Counts over the whole list, so a repeated definition is reported at each place it
            // stands.
            EXPECT_EQ(std::count(definitions.begin(), definitions.end(), definition), 1) << definition;
        }
    }
}

TEST(VoteContent, EnglishWordsStandInAlphabeticalOrder) {
    const auto words = read(wordLists[1], Lists::motsEN);
    ASSERT_FALSE(words.empty());
    // Strictly less, so two neighbours with the same lookup form fail as well.
    for (std::size_t i = 1; i < words.size(); ++i)
        EXPECT_LT(Dictionaries::lookupForm(words[i - 1], true), Dictionaries::lookupForm(words[i], true))
            << words[i - 1] << " before " << words[i];
}

TEST(VoteContent, EveryWordIsInItsLanguagesDictionary) {
    const auto french = Dictionaries::frenchWords();
    const auto english = Dictionaries::englishWords();
    // Without this stop, a missing dictionary would show up as a failure for each word.
    ASSERT_FALSE(french.empty()) << Dictionaries::french << " is missing: run scripts/install-deps.sh";
    ASSERT_FALSE(english.empty()) << "WordNet is missing: run scripts/install-deps.sh";
    for (const WordList& list : wordLists) {
        SCOPED_TRACE(list.name);
        const auto& dictionary = list.english ? english : french;
        const auto words = read(list, list.words);
        ASSERT_FALSE(words.empty());
        for (const std::string& word : words) {
            const std::string form = Dictionaries::lookupForm(word, list.english);
            // A word passes if the dictionary has either its lookup form or its spelling as
            // written.
            EXPECT_TRUE(dictionary.contains(form) || dictionary.contains(word)) << word << " is not in the dictionary";
        }
    }
}
