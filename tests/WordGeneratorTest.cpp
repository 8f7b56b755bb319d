/*
 * Tests the word generator of game 4, from sorting lines into buckets by length to the words its
 * labels show. Most tests write lists of numbered words into the app's fetcher, script the random
 * draws, open the game through launch and read the labels, so that a shown word tells which
 * position was drawn. A generation draws a length and then a position for each slot, and opening
 * the game already makes one. A script meant for the first words must therefore be set before the
 * game loads. The last test checks the shipped lists themselves.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "../engine/SceneManager.h"
#include "../engine/Utf8.h"
#include "../engine/World.h"
#include "../games/wordgen/GenerateWord.h"
#include "../games/wordgen/ManageNumerWordsGame4.h"
#include "../games/wordgen/WordBuckets.h"
#include "../platform/headless/HeadlessApp.h"

namespace {

// Must match the number of word labels in the scene, which are numbered from 1.
constexpr int slots = 6;
std::string slot(int n) { return "wordText" + std::to_string(n); }

// A word of the given length that names its position: "w" then the position in decimal,
// padded with "x" (every line distinct, so a shown word says which position was drawn).
std::string numbered(int length, int position) {
    // resize also cuts, so the length must leave room for the "w" and all the digits. numbered(6,
    // 12) is "w12xxx", but numbered(4, 1000) would be "w100", the same as position 100.
    std::string word = "w" + std::to_string(position);
    word.resize(static_cast<std::size_t>(length), 'x');
    return word;
}

// A list of `count` numbered words of one length, one a line.
std::string listOf(int length, int count) {
    // Positions count from 0, so in a list of a single length a word's number is also its place in
    // the bucket.
    std::string text;
    for (int position = 0; position < count; ++position) text += numbered(length, position) + "\n";
    return text;
}

// Game 4 opened from the home screen with the given word lists (none: the file is missing).
void launch(HeadlessApp& app, const std::string* french, const std::string* english = nullptr, int language = 0) {
    // Files and preferences are set before app.open(), so that they are in place when the app
    // starts. A null pointer adds no file.
    if (french) app.fetcher.files[GenerateWord::frenchFile] = *french;
    if (english) app.fetcher.files[GenerateWord::englishFile] = *english;
    app.returningUser();
    app.store.setInt("Language", language);
    app.store.setInt("Tutorial4", 1);
    app.open();
    app.tap("ChooseGame4");
    app.tap("Launch");
    app.step(2);
    // A fatal failure leaves only this helper; the calling test goes on.
    ASSERT_EQ(app.scene(), "Game4");
}

// The generator belongs to the loaded scene, so the reference holds only while game 4 is open.
GenerateWord& generator(HeadlessApp& app) { return *app.engine().world().findComponent<GenerateWord>(); }

// Opened as binary so that carriage returns survive for the test that looks for them. A file that
// can't be opened gives an empty text, which the caller must check.
std::string readSourceFile(const std::string& path) {
    std::ifstream in(std::string(TDT_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(WordBuckets, LinesSortByTheirLengthInCharacters) {
    struct Case {
        const char* name;
        std::string file;
        int length;               // the bucket the first line lands in, 0 for none
        std::size_t characters;   // the first line's length
    };
    // Lines are cut at the line feed alone, so "chat\r" keeps its carriage return and counts five
    // characters. Accented letters count once although they take two bytes: "élève" is 7 bytes and
    // 5 characters.
    for (const Case& c : {
             Case{"line feeds", "chat\nchien\n", 4, 4},
             Case{"carriage return before the line feed", "chat\r\nchien\r\n", 5, 5},
             Case{"accented letters count as one", "élève\nœuvre\n", 5, 5},
             Case{"a hyphen and a space count", "a-b c\n", 5, 5},
             Case{"three characters, a bucket never drawn", "abc\n", 3, 3},
             Case{"twelve characters, a bucket never drawn", "abcdefghijkl\n", 12, 12},
             Case{"thirteen characters, left out", "abcdefghijklm\n", 0, 13},
             Case{"two characters, left out", "ab\n", 0, 2},
             Case{"an empty line, left out", "\nchat\n", 0, 0},
         }) {
        const auto lines = WordBuckets::lines(c.file);
        // 13 is the first length left out, which gives the ten buckets from 3 to 12.
        const auto words = WordBuckets::sort(lines, 13);
        EXPECT_EQ(WordBuckets::characters(lines.front()), c.characters) << c.name;
        EXPECT_EQ(words.size(), 10u) << c.name << ": a bucket for each length from 3 to 12";
        if (c.length) {
            ASSERT_FALSE(words.at(c.length).empty()) << c.name;
            EXPECT_EQ(words.at(c.length).front(), lines.front()) << c.name;
        } else {
            // A line that is left out must not turn up in another length's bucket either.
            for (const auto& [length, bucket] : words)
                EXPECT_EQ(std::count(bucket.begin(), bucket.end(), lines.front()), 0) << c.name;
        }
    }
}

TEST(WordGenerator, DrawsOnlyThePositionsPastTheFirstUpToTheTableSize) {
    // The list has five words more than the table, so a draw past the table would find a real word
    // and show it.
    const int size = WordBuckets::tableSize(6);
    const std::string file = listOf(6, size + 5);
    struct Case {
        const char* name;
        int scripted, shown;
    };
    for (const Case& c : {Case{"position 0 is never drawn", 0, 1}, Case{"the table's last position can be", size - 1, size - 1},
                          Case{"positions past the table never are", size + 3, size - 1}}) {
        HeadlessApp app;
        launch(app, &file);
        // Length first, then position. This covers slot 1 only, the one checked, and comes after
        // launch because opening the game has already used its own draws.
        app.random.script({6, c.scripted});
        app.tap("GenerateRandomWord");
        EXPECT_EQ(app.text(slot(1)), numbered(6, c.shown)) << c.name;
    }
}

TEST(WordGenerator, OneGenerationFillsEverySlotHiddenOnesIncluded) {
    const std::string french = listOf(7, WordBuckets::tableSize(7));
    const std::string english = listOf(8, WordBuckets::tableSize(8));
    for (int language : {0, 1}) {
        HeadlessApp app;
        // Each language gets its own word length, so a word from the wrong file can't pass.
        const int length = language ? 8 : 7;
        // The scripts queue up, one pair for each slot, and slot n gets position n.
        for (int n = 1; n <= slots; ++n) app.random.script({length, n});
        launch(app, &french, &english, language);
        for (int n = 1; n <= slots; ++n) EXPECT_EQ(app.text(slot(n)), numbered(length, n)) << language << " slot " << n;
        EXPECT_TRUE(app.hidden(slot(2)));
        app.tap("AddWord");
        EXPECT_TRUE(app.shown(slot(2)));
        EXPECT_EQ(app.text(slot(2)), numbered(length, 2)) << "a shown slot reveals the word it already held";
    }
}

TEST(WordGenerator, MoreAndFewerSlotsBetweenOneAndAll) {
    const std::string file = listOf(5, WordBuckets::tableSize(5));
    HeadlessApp app;
    launch(app, &file);
    auto& count = *app.engine().world().findComponent<ManageNumerWordsGame4>();
    auto expectShown = [&](int shown, const std::string& when) {
        EXPECT_EQ(count.numberOfWords, shown) << when;
        for (int n = 1; n <= slots; ++n) {
            if (n <= shown)
                EXPECT_TRUE(app.shown(slot(n))) << when << ": slot " << n;
            else
                EXPECT_TRUE(app.hidden(slot(n))) << when << ": slot " << n;
        }
    };
    expectShown(1, "at the start");
    // Starting from one word, the fifth tap shows all six and the sixth must change nothing. Going
    // down, the fifth tap leaves one and the sixth again changes nothing.
    for (int taps = 1; taps <= slots; ++taps) {
        app.tap("AddWord");
        expectShown(std::min(1 + taps, slots), std::to_string(taps) + " more");
    }
    for (int taps = 1; taps <= slots; ++taps) {
        app.tap("RemoveWord");
        expectShown(std::max(slots - taps, 1), std::to_string(taps) + " fewer");
    }
}

TEST(WordGenerator, AMissingFileOrAShortBucketLeavesTheLabelsAsTheyWere) {
    {
        HeadlessApp app;
        launch(app, nullptr);
        // Both files are missing, yet the message is logged exactly once.
        EXPECT_EQ(std::count(app.log.lines.begin(), app.log.lines.end(), "File couldn't be read"), 1);
        EXPECT_TRUE(generator(app).words().empty());
        app.tap("GenerateRandomWord");
        for (int n = 1; n <= slots; ++n) EXPECT_EQ(app.text(slot(n)), "") << n;
    }
    {
        // Ten words of length 9: a draw past them keeps the label's word, one within shows it.
        const std::string file = listOf(9, 10) + listOf(4, WordBuckets::tableSize(4));
        HeadlessApp app;
        // The opening draw puts a known word in the label, so that the failed draw below has
        // something to leave in place.
        app.random.script({4, 7});
        launch(app, &file);
        ASSERT_EQ(app.text(slot(1)), numbered(4, 7));
        // The bucket for length 9 holds ten words, positions 0 to 9, so this draw finds none.
        app.random.script({9, 500});
        app.tap("GenerateRandomWord");
        EXPECT_EQ(app.text(slot(1)), numbered(4, 7));
        app.random.script({9, 3});
        app.tap("GenerateRandomWord");
        EXPECT_EQ(app.text(slot(1)), numbered(9, 3));
    }
}

TEST(WordGenerator, TheLoadFollowsTheBytesOfItsFiles) {
    // The picture is missing and fails at once; the two lists arrive a quarter at a time. By
    // files the load would be half done; by bytes it is a quarter done.
    HeadlessApp app;
    app.fetcher.files[GenerateWord::frenchFile] = listOf(10, 3000);
    app.fetcher.files[GenerateWord::englishFile] = listOf(10, 1000);
    app.open();
    // Held only after the home screen has opened, so that game 4's files alone are slowed down.
    app.fetcher.hold = true;
    auto load = app.engine().scenes().loadAsync("Game4");
    app.fetcher.advance(0.25);
    double loaded = 0, total = 0;
    for (const char* path : {GenerateWord::frenchFile, GenerateWord::englishFile}) {
        const auto size = app.fetcher.files[path].size();
        total += static_cast<double>(size);
        // Cut to whole bytes, as a part of a file arrives. The lists are 33,000 and 11,000 bytes
        // at 11 a line, so 8,250 + 2,750 of 44,000 is 0.25. Counted by files it would be (1 + 0.25
        // + 0.25) / 3 = 0.5.
        loaded += static_cast<double>(static_cast<std::size_t>(0.25 * static_cast<double>(size)));
    }
    EXPECT_NEAR(load->progress(), loaded / total, 1e-3);
    app.fetcher.hold = false;
    // Scripted before the files finish arriving, because the first words are drawn as the scene
    // opens.
    app.random.script({10, 5});
    app.fetcher.advance(1.0);
    app.step(2);
    EXPECT_EQ(app.scene(), "Game4");
    EXPECT_EQ(app.text(slot(1)), numbered(10, 5));
}

TEST(WordLists, TheShippedFilesHoldEveryDrawableWordOnce) {
    for (const char* path : {GenerateWord::frenchFile, GenerateWord::englishFile}) {
        const std::string file = readSourceFile(path);
        ASSERT_FALSE(file.empty()) << path;
        // A carriage return would count as a character and move each word into the next longer
        // bucket.
        EXPECT_EQ(file.find('\r'), std::string::npos) << path << ": line feeds only";
        EXPECT_EQ(Utf8::wellFormed(file), file) << path << ": valid UTF-8";
        const auto words = WordBuckets::sort(WordBuckets::lines(file), 13);
        for (int length = WordBuckets::shortestDrawn; length <= WordBuckets::longestDrawn; ++length) {
            const auto& bucket = words.at(length);
            const auto size = static_cast<std::size_t>(WordBuckets::tableSize(length));
            // Fatal, because the range below would run past the end of a shorter bucket.
            ASSERT_GE(bucket.size(), size) << path << " length " << length;
            // Position 0 is skipped since it is never drawn. For a table size of 100 the set takes
            // positions 1 to 99 and must hold 99 different words; repeats past the table do not
            // matter.
            std::set<std::string> drawable(bucket.begin() + 1, bucket.begin() + static_cast<std::ptrdiff_t>(size));
            EXPECT_EQ(drawable.size(), size - 1) << path << " length " << length << ": a word twice";
        }
    }
}
