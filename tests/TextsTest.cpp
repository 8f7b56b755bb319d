/*
 * Tests the interface texts: filling their placeholders, picking a language from the stored
 * number, the typography of each table, and texts of a game that arrive in a file of their own.
 * The GameTextsApart fixture copies both tables, blanks two keys of game 5 and packs those two
 * texts as a file; its tests land that file, or damaged ones, in a TextBook and read the keys
 * back. The last test runs the app with a damaged file behind its fetcher and expects the game to
 * open all the same.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../content/Typography.h"
#include "../engine/PackedList.h"
#include "../platform/headless/HeadlessApp.h"
#include "../platform/headless/MemoryStore.h"
#include "../shell/Language.h"
#include "../shell/PreferenceKeys.h"
#include "../texts/GameTextsFile.h"
#include "texts/Texts.h"

TEST(Texts, FillReplacesEachNamedPlaceholderOnce) {
    struct Case {
        const char* name;
        std::string_view text;
        std::string expected;
    };
    // Every case is given n = "3" and name = "{n}". If filled text were scanned again, the second
    // case would end in "3" instead of "{n}".
    const Case cases[] = {
        {"one value", "{n} joueurs", "3 joueurs"},
        {"a value holding braces is not read again", "Passe le téléphone à {name}", "Passe le téléphone à {n}"},
        {"a placeholder without a value stays", "{other} et {n}", "{other} et 3"},
        {"an unclosed brace stays", "3 { n", "3 { n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Texts::fill(c.text, {{"n", "3"}, {"name", "{n}"}}), c.expected);
    }
}

TEST(Texts, TheStoredLanguagePicksTheTableAndAnyOtherCodeReadsFrench) {
    MemoryStore store;
    // Nothing is stored yet, and that reads as French too.
    EXPECT_EQ(Texts::of(store, Text::game_home), Texts::french(Text::game_home));
    store.setInt(Keys::language, 1);
    EXPECT_EQ(Texts::of(store, Text::game_home), Texts::english(Text::game_home));
    store.setInt(Keys::language, 7);
    EXPECT_EQ(Texts::of(store, Text::game_home), Texts::french(Text::game_home));
    // If both tables held the same text here, the checks above would pass whatever the language
    // picked.
    EXPECT_NE(Texts::french(Text::game_home), Texts::english(Text::game_home));
}

TEST(Texts, TheFrenchTableHasFrenchTypographyAndTheEnglishOneKeepsItsOwn) {
    // Texts the players read often, as the build writes them.
    EXPECT_EQ(Texts::french(Text::game7_end), "Le jeu est terminé\u202f! Bravo au vainqueur.");
    // The colon takes U+00A0 where "!" takes U+202F, and the placeholder comes through the
    // typography untouched.
    EXPECT_EQ(Texts::french(Text::round), "Tour\u00a0: {n}");
    EXPECT_EQ(Texts::english(Text::game7_end), "The game is over ! Congratulations to the winner.");  // as the rules give it
    for (std::size_t key = 0; key < textCount; ++key) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Typography::frenchFaults(Texts::french(static_cast<Text>(key))), std::vector<std::string>{});
        const std::string_view english = Texts::english(static_cast<Text>(key));
        // Either no-break space in an English text would mean that French spacing had reached it.
        EXPECT_EQ(english.find("\u202f"), std::string_view::npos) << english;
        EXPECT_EQ(english.find("\u00a0"), std::string_view::npos) << english;
    }
}

namespace {

// The tables as the web build compiles them for these keys of game 5: left empty, the texts
// coming in the game's own file.
struct GameTextsApart : ::testing::Test {
    // Blanked in the tables and packed in the file, so that only the file can answer them.
    static constexpr Text own[] = {Text::game5_tutorial, Text::game5_tip};
    // The position in each vector is the key's number, which is why SetUp() pushes every key in
    // order.
    std::vector<std::string_view> french, english;
    void SetUp() override {
        for (std::size_t key = 0; key < textCount; ++key) {
            french.push_back(Texts::french(static_cast<Text>(key)));
            english.push_back(Texts::english(static_cast<Text>(key)));
        }
        // An emptied text keeps its place, so the keys after it keep their numbers.
        for (Text key : own) french[static_cast<std::size_t>(key)] = english[static_cast<std::size_t>(key)] = {};
    }
    // Each call makes a new book in which no file has landed yet.
    TextBook book() const { return TextBook(french, english); }
    // Game 5's file as the build writes it.
    static std::string file() {
        // An entry carries its key as a 16-bit number with the French and the English text, so one
        // file serves both languages.
        std::vector<GameTextsFile::Entry> entries;
        for (Text key : own)
            entries.push_back({static_cast<std::uint16_t>(key), std::string(Texts::french(key)), std::string(Texts::english(key))});
        return GameTextsFile::pack(entries);
    }
};

}  // namespace

TEST_F(GameTextsApart, TheGamesFileAnswersItsKeysInBothLanguagesOnceItHasLanded) {
    TextBook texts = book();
    // Until the file lands, a missing text reads as empty.
    for (Text key : own) EXPECT_EQ(texts.in(Language::french, key), "");
    ASSERT_TRUE(texts.land(file()));
    for (Text key : own) {
        EXPECT_EQ(texts.in(Language::french, key), Texts::french(key));
        EXPECT_EQ(texts.in(Language::english, key), Texts::english(key));
    }
    EXPECT_EQ(texts.in(Language::english, Text::game5_title), Texts::english(Text::game5_title));

    // The file landing again (the game visited again) leaves the texts handed out in place, and
    // a file never answers a key the tables hold.
    const std::string_view tutorial = texts.in(Language::french, Text::game5_tutorial);
    // One key the first file has already answered and one the tables hold: the file is accepted,
    // yet neither "autre" may show.
    const GameTextsFile::Entry other[] = {{static_cast<std::uint16_t>(Text::game5_tutorial), "autre", "other"},
                                          {static_cast<std::uint16_t>(Text::game5_title), "autre", "other"}};
    ASSERT_TRUE(texts.land(GameTextsFile::pack(other)));
    // Comparing data() checks the address and not just the characters: a view handed out before
    // the second landing must still point at the same text.
    EXPECT_EQ(texts.in(Language::french, Text::game5_tutorial).data(), tutorial.data());
    EXPECT_EQ(texts.in(Language::french, Text::game5_title), Texts::french(Text::game5_title));
}

TEST_F(GameTextsApart, ADamagedFileIsRefusedWholeAndTheGamesTextsStayEmpty) {
    const std::string good = file();
    // Packs a single text with a key of the caller's choosing, so that the key is all that is
    // wrong with the file.
    const auto triple = [](std::string key) { return PackedList::pack(std::vector<std::string>{std::move(key), "a", "b"}); };
    struct Case {
        const char* name;
        std::string file;
    };
    // Some keys would pass a careless reading: "3a" is 3 if parsing stops at the letter, and 65539
    // is 65536 + 3, so it becomes 3 once cut to 16 bits. textCount itself is the first number past
    // the tables.
    const Case cases[] = {
        {"empty", ""},
        {"not a packed list", "<!doctype html><title>Not found</title>"},
        {"cut short", good.substr(0, good.size() - 5)},
        {"two entries a text", PackedList::pack(std::vector<std::string>{"3", "a"})},
        {"a key that is not a number", triple("tutorial")},
        {"a key with more after its number", triple("3a")},
        {"a negative key", triple("-1")},
        {"a key past the tables", triple(std::to_string(textCount))},
        {"a key past 16 bits", triple("65539")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBook texts = book();
        EXPECT_FALSE(texts.land(c.file));
        // Both keys are looked at, since a file damaged near its end must not leave its first text
        // behind.
        for (Text key : own) EXPECT_EQ(texts.in(Language::english, key), "");
        // A sound file still lands after it.
        EXPECT_TRUE(texts.land(good));
        EXPECT_EQ(texts.in(Language::english, Text::game5_tip), Texts::english(Text::game5_tip));
    }
}

TEST(GameTexts, EachGamesSceneFetchesItsTextsFileAndOpensAllTheSameWhenItIsDamaged) {
    HeadlessApp app;
    app.returningUser();
    app.fetcher.files[GameTextsFile::path(5)] = "damaged";
    app.open();
    app.tap("ChooseGame5");
    app.type("1", "Alice");
    app.type("2", "Bob");
    app.tap("Launch");
    app.step(2);
    ASSERT_EQ(app.scene(), "Game5");
    // The path is spelled out rather than taken from GameTextsFile::path(), which pins the file's
    // name itself.
    EXPECT_NE(std::find(app.fetcher.requested.begin(), app.fetcher.requested.end(), "texts/game5.txt"),
              app.fetcher.requested.end());
    // This line in the log shows that the damaged file was read and refused, so the scene opened
    // in spite of it and not for want of it.
    EXPECT_NE(std::find(app.log.lines.begin(), app.log.lines.end(), "The texts of game 5 could not be read"), app.log.lines.end());
    EXPECT_TRUE(app.shown("NextPlayer"));
}
