/*
 * Tests how a text is cut into words, which of them a spell check reports as unknown, and how
 * reading a content list turns unknown words and typography faults into messages naming file, line
 * and entry. The checks come from spelling(), which keeps four Spelling objects shared by the
 * tests: two over the project's word lists, two over those of the fixture folder. The fixture
 * tests pin exact words and messages; the last test sends the real lists and the interface texts
 * through the same calls and expects nothing to be reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../content/ContentFiles.h"
#include "../content/Spelling.h"
#include "texts/Texts.h"

namespace {

// Also the value spelling() compares its folder with: a test gets the fixture checks by passing
// this very path.
const std::string fixtures = std::string(TDT_SOURCE_DIR) + "/tests/fixtures/content";

// Small lists in the fixture folder, each showing a fault.
const ContentFile frenchWords{{"wordsTestFR"}, "fr/words.txt", {.count = 3, .shape = Shape::Word, .length = {3, 17}}};
// Each count equals the number of entries its test expects back, so no fault about the count mixes
// with the one being shown.
const ContentFile englishWords{{"wordsTestEN"}, "en/words.txt", {.count = 3, .shape = Shape::Word, .length = {3, 17}}};
const ContentFile frenchJokes{{"jokesTestFR"}, "fr/jokes.txt", {.count = 2, .shape = Shape::Joke, .length = {5, 60}}};

// One spell check a language for the whole run: loading a dictionary takes a moment.
Spelling& spelling(const std::string& language, const std::string& folder = contentFolder()) {
    // All four are built on the first call, whichever language it asks for, and live until the run
    // ends, so the references handed out stay valid.
    static Spelling frenchLists("fr", contentFolder() + "/spelling/fr.txt");
    static Spelling englishLists("en", contentFolder() + "/spelling/en.txt");
    static Spelling frenchFixtures("fr", fixtures + "/spelling/fr.txt");
    static Spelling englishFixtures("en", fixtures + "/spelling/en.txt");
    // Any language but "fr" gets the English check, and any folder but the fixtures' gets the
    // project's lists.
    if (folder == fixtures) return language == "fr" ? frenchFixtures : englishFixtures;
    return language == "fr" ? frenchLists : englishLists;
}

}  // namespace

TEST(Spelling, AWordIsItsLettersWithTheApostrophesAndHyphensBetweenThem) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> words;
    };
    // A run holding a digit is dropped whole: "2e" does not leave an "e" behind. Apostrophes come
    // back as the text has them, straight or typographic.
    const std::vector<Case> cases{
        {"elision and compounds", "Aujourd'hui, c'est-à-dire demain.", {"Aujourd'hui", "c'est-à-dire", "demain"}},
        {"a typographic apostrophe", "l\u2019homme", {"l\u2019homme"}},
        {"a placeholder is not a word", "Au tour de {name}\u202f!", {"Au", "tour", "de"}},
        {"words holding digits are left out", "Tour\u00a0: 12, le 2e à 12:30", {"Tour", "le", "à"}},
        {"a dialogue's dash and guillemets", "- «\u202fOui\u202f», dit-il.", {"Oui", "dit-il"}},
        {"an apostrophe or hyphen at a word's end", "Les gars' -- bon-", {"Les", "gars", "bon"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wordsOf(c.text), c.words);
    }
}

TEST(Spelling, UnknownWordsAreThoseNeitherTheDictionaryNorTheProjectsListKnows) {
    struct Case {
        const char* name;
        const char* language;
        std::string text;
        std::vector<std::string> unknown;
    };
    // In "Il a ete la." only "ete" is reported: "a" and "la" are French words too, so a lost
    // accent shows only where what remains is no word.
    const std::vector<Case> cases{
        {"French words, elided and joined", "fr", "Qu'est-ce qu'il y a\u202f? L\u2019homme est peut-être là.", {}},
        {"a French misspelling", "fr", "Le chta dort.", {"chta"}},
        {"a name in the project's list", "fr", "Pikachu arrive.", {}},
        {"a project word after an elided article", "fr", "L'Hamsterdam.", {}},
        {"a French word without its accent", "fr", "Il a ete la.", {"ete"}},
        {"British spellings", "en", "The colour of the centre, I realise.", {}},
        {"a US spelling is flagged", "en", "The color of the center.", {"color", "center"}},
        {"a contraction and a possessive of a project word", "en", "Don't take Pikachu's hat.", {}},
        {"a pun in the project's list", "en", "Tooth-hurty.", {}},
        {"an English misspelling", "en", "I recieve it.", {"recieve"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Spelling& check = spelling(c.language, fixtures);
        // Looked at in each case, so that trouble in the check itself is not mistaken for a wrong
        // answer about the words.
        EXPECT_EQ(check.problems(), std::vector<std::string>{});
        EXPECT_EQ(check.unknownWords(c.text), c.unknown);
    }
}

TEST(Spelling, TheContentCheckNamesTheFileAndEntryOfEachUnknownWordAndTypographyFault) {
    struct Case {
        const char* name;
        const ContentFile& list;
        std::vector<std::string> faults;
        std::vector<std::string> entries;
    };
    const std::string fr = fixtures + "/fr/", en = fixtures + "/en/";
    // The message ends with the path of the word list for the language read, so each language
    // expects its own ending.
    const std::string frenchList = " (mend it, or add it to " + fixtures + "/spelling/fr.txt if it is meant)";
    const std::string englishList = " (mend it, or add it to " + fixtures + "/spelling/en.txt if it is meant)";
    const std::vector<Case> cases{
        {"a French misspelling", frenchWords,
         {fr + "words.txt:3: wordsTestFR entry 2: unknown word \"Chta\"" + frenchList},
         {"Volcan", "Chta", "Pikachu"}},
        {"a US spelling in an English list", englishWords,
         {en + "words.txt:3: wordsTestEN entry 2: unknown word \"Color\"" + englishList},
         {"Colour", "Color", "Pikachu"}},
        {"two spaces before a mark in a French joke", frenchJokes,
         {fr + "jokes.txt:6: jokesTestFR entry 2: an ordinary space before \"?\" (write one space; the build makes it a "
               "narrow no-break space): \"\u2013\u00a0Tu viens \u202f?\""},
         {"Qui est là\u202f?\n\nL\u2019Hamsterdam.", "\u2013\u00a0Tu viens \u202f?\n\u2013\u00a0Oui\u202f!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ListContents contents = readList(c.list, fixtures, &spelling(std::string(languageOf(c.list)), fixtures));
        EXPECT_EQ(contents.faults, c.faults);
        // A faulty entry is reported but not dropped: "Chta" and "Color" still stand in their
        // places.
        EXPECT_EQ(contents.entries, c.entries);
    }
}

TEST(Spelling, EveryListAndEveryInterfaceTextSpellsCorrectly) {
    for (const ContentFile& list : contentFiles()) {
        SCOPED_TRACE(std::string(list.info.name));
        const ListContents contents = readList(list, contentFolder(), &spelling(std::string(languageOf(list))));
        EXPECT_EQ(contents.faults, std::vector<std::string>{});
    }
    // Texts are numbered from 0 to textCount - 1, so the cast reaches each one, and a text added
    // later is checked with no change here.
    for (std::size_t key = 0; key < textCount; ++key) {
        SCOPED_TRACE(key);
        EXPECT_EQ(spelling("fr").unknownWords(Texts::french(static_cast<Text>(key))), std::vector<std::string>{});
        EXPECT_EQ(spelling("en").unknownWords(Texts::english(static_cast<Text>(key))), std::vector<std::string>{});
    }
}
