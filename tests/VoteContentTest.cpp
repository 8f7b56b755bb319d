/*
 * Tests the words and definitions made for votes, in French and in English: the two lists of a
 * language pair up, nothing stands twice, a dictionary knows each word and no two words share a
 * meaning. The first three tests read the real lists and compare words in the form
 * Dictionaries::lookupForm() gives them. The last one tries sameMeaningFaults() on small lists of
 * its own, then runs it over the app's. Dictionaries that are not installed make their tests fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "../content/ContentFiles.h"
#include "../games/vote/VoteLists.h"
#include "../content/SameMeaning.h"
#include "Dictionaries.h"

namespace {

// A language's two lists go together by position, the first definition with the first word and so
// on. The english flag picks the dictionary and the lookup form when the words are looked up.
struct WordList {
    const char* name;
    ListInfo words, definitions;
    bool english;
};

const WordList wordLists[] = {
    {"French", Lists::motsFR, Lists::definitionsFR, false},
    {"English", Lists::motsEN, Lists::definitionsEN, true},
};

// Gives the entries alone; the faults of these lists are checked by the test that pairs them up.
std::vector<std::string> read(const WordList&, const ListInfo& info) { return readList(info).entries; }

}  // namespace

TEST(VoteContent, WordsAndDefinitionsPairUpWithNoWordTwice) {
    for (const WordList& list : wordLists) {
        SCOPED_TRACE(list.name);
        EXPECT_EQ(readList(list.words).faults, std::vector<std::string>{});
        EXPECT_EQ(readList(list.definitions).faults, std::vector<std::string>{});
        const auto words = read(list, list.words);
        const auto definitions = read(list, list.definitions);
        // Two empty lists would have equal sizes and skip both loops, passing without a single
        // check.
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(words.size(), definitions.size());
        std::map<std::string, int> seen;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string& word = words[i];
            // empty() has to come first, since front() and back() may not be called on an empty
            // string. Entries are numbered from 1 in the messages.
            EXPECT_FALSE(word.empty() || word.front() == ' ' || word.back() == ' ') << "word " << i + 1;
            // Counting by lookup form makes two spellings with one form the same word. Testing for
            // exactly 2 reports a word once, even if it stands three times.
            if (++seen[Dictionaries::lookupForm(word, true)] == 2) ADD_FAILURE() << word << " stands twice";
        }
        for (std::size_t i = 0; i < definitions.size(); ++i) {
            const std::string& definition = definitions[i];
            EXPECT_FALSE(definition.empty() || definition.front() == ' ' || definition.back() == ' ')
                << "definition " << i + 1;
            // Definitions are compared as written, with no lookup form, and one that stands twice
            // is reported at both places.
            EXPECT_EQ(std::count(definitions.begin(), definitions.end(), definition), 1) << definition;
        }
    }
}

TEST(VoteContent, EnglishWordsStandInAlphabeticalOrder) {
    const auto words = read(wordLists[1], Lists::motsEN);
    ASSERT_FALSE(words.empty());
    // Starts at 1 to compare each word with the one before it. The order is strict, so two
    // neighbours with the same lookup form fail as well.
    for (std::size_t i = 1; i < words.size(); ++i)
        EXPECT_LT(Dictionaries::lookupForm(words[i - 1], true), Dictionaries::lookupForm(words[i], true))
            << words[i - 1] << " before " << words[i];
}

TEST(VoteContent, EveryWordIsInItsLanguagesDictionary) {
    const auto french = Dictionaries::frenchWords();
    const auto english = Dictionaries::englishWords();
    // Stops with the remedy here, instead of reporting every word of the list as unknown further
    // down.
    ASSERT_FALSE(french.empty()) << Dictionaries::french << " is missing: run scripts/install-deps.sh";
    ASSERT_FALSE(english.empty()) << "WordNet is missing: run scripts/install-deps.sh";
    for (const WordList& list : wordLists) {
        SCOPED_TRACE(list.name);
        const auto& dictionary = list.english ? english : french;
        const auto words = read(list, list.words);
        ASSERT_FALSE(words.empty());
        for (const std::string& word : words) {
            const std::string form = Dictionaries::lookupForm(word, list.english);
            // Either form will do, so a word the dictionary holds only as the list writes it is
            // still found.
            EXPECT_TRUE(dictionary.contains(form) || dictionary.contains(word)) << word << " is not in the dictionary";
        }
    }
}

TEST(VoteContent, NoTwoWordsOfAListShareAMeaning) {
    WordNet wordNet;
    ASSERT_EQ(wordNet.problems(), std::vector<std::string>{});
    const SameMeaningTable table = sameMeaningTable("# Words of one meaning.\nBillevesée | Calembredaine | Sornette\n", "table.txt");
    ASSERT_EQ(table.problems, std::vector<std::string>{});
    const ContentFile words{{"wordsTest"}, "test/words.txt", {.count = 3, .shape = Shape::Text, .length = {3, 30}}};
    const ContentFile definitions{{"definitionsTest"}, "test/definitions.txt",
        {.count = 3, .shape = Shape::Text, .length = {3, 100}}};
    // Serves the French case too: there the table alone has a say, because WordNet is passed as
    // null.
    const VoteLists vote{words.info, definitions.info, "en"};
    struct Case {
        const char* name;
        std::string words, definitions;
        bool english;
        std::vector<std::string> faults;
    };
    const std::vector<Case> cases{
        {"two words the reader's table groups", "Calembredaine\nUmami\nBillevesée\n",
         "Propos extravagant.\nCinquième saveur.\nIdée creuse.\n", false,
         {"test/words.txt:3: wordsTest entry 3: \"Billevesée\" shares a meaning with \"Calembredaine\" (line 1), as "
          "table.txt:2 says: a vote showing both would have two right answers"}},
        {"two words of one WordNet synset", "mangonel\ntrebuchet\naglet\n",
         "a medieval engine for hurling stones\na catapult worked by a counterweight\nthe tip of a shoelace\n", true,
         {"test/words.txt:2: wordsTest entry 2: \"trebuchet\" shares a meaning with \"mangonel\" (line 1) in WordNet "
          "(an engine that provided medieval artillery used during sieges): a vote showing both would have two right answers"}},
        {"a definition naming another word's WordNet synonym", "gallimaufry\ngubbins\naglet\n",
         "a jumbled medley\nbits and pieces; odds and ends\nthe tip of a shoelace\n", true,
         {"test/definitions.txt:2: definitionsTest entry 2: the definition of \"gubbins\" names \"odds and ends\", a "
          "synonym WordNet gives for \"gallimaufry\" (line 1): a vote showing both would have two right answers"}},
        {"a definition naming another word of the list", "quaver\ncrotchet\naglet\n",
         "a note lasting half a crotchet\na note lasting a quarter of a whole note\nthe tip of a shoelace\n", true,
         {"test/definitions.txt:1: definitionsTest entry 1: the definition of \"quaver\" names \"crotchet\", another word "
          "of the list (line 2): a vote showing both would have two right answers"}},
        {"words of different meanings", "aglet\nzarf\nmenhir\n",
         "the tip of a shoelace\na holder for a coffee cup\na standing stone\n", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lists are filed under the names that vote carries, and made anew for each case so that
        // nothing is left from the one before.
        ReadLists read;
        read[std::string(words.info.name)] = checkList(words, c.words, words.source);
        read[std::string(definitions.info.name)] = checkList(definitions, c.definitions, definitions.source);
        EXPECT_EQ(sameMeaningFaults(vote, read, table, c.english ? &wordNet : nullptr), c.faults);
    }
    // A table line of one word, or with a blank around a bar, says what it should hold.
    EXPECT_EQ(sameMeaningTable("Billevesée\nSornette |  Faribole\n", "table.txt").problems,
              (std::vector<std::string>{"table.txt:1: two words or more a line, separated by \" | \"",
                                        "table.txt:2: two words or more a line, separated by \" | \""}));
    // The app's own lists, with their languages' tables.
    ReadLists read;
    // Everything is read before the checks start, as each pair of lists needs both its words and
    // its definitions in the map.
    for (const ContentFile& list : contentFiles()) read[std::string(list.info.name)] = readList(list);
    for (const VoteLists& lists : voteLists()) {
        SCOPED_TRACE(lists.language);
        const SameMeaningTable own = readSameMeaningTable(sameMeaningTablePath(lists.language));
        EXPECT_EQ(own.problems, std::vector<std::string>{});
        // A table without groups would find no shared meaning and let the check below pass for
        // nothing.
        EXPECT_FALSE(own.groups.empty());
        // WordNet is an English dictionary, so for any other language the table is the only source
        // of shared meanings.
        EXPECT_EQ(sameMeaningFaults(lists, read, own, lists.language == "en" ? &wordNet : nullptr), std::vector<std::string>{});
    }
}
