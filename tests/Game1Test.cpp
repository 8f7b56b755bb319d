/*
 * Plays the syllable game on a headless app and checks its three parts: the chain of syllables
 * that grows with the rounds, the scores and turns, and the countdown. Draws are scripted just
 * before the tap that uses them, which makes a chain predictable. Time passes only as frames are
 * stepped, so durations are counted in frames and compared with the frame clock. The song list
 * shown on the same screen is checked last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/FrameClock.h"
#include "../engine/World.h"
#include "../games/GameContent.h"
#include "../games/Timer.h"
#include "../games/syllables/SyllableManager.h"
#include "../platform/headless/HeadlessApp.h"
#include "../texts/Texts.h"

namespace {

// The syllable game launched from its tile by players named Alice, Blice, Clice...
struct SyllableGame : ::testing::Test {
    // The test framework builds a new fixture for each test, so each starts with a fresh app and
    // store.
    HeadlessApp app;

    // Only fills the store. The app opens in launch, so a test can still script draws or change
    // settings in between.
    void SetUp() override {
        app.returningUser();
        app.store.setInt("Tutorial1", 1);
    }
    void launch(int players) {
        app.open();
        app.tap("ChooseGame1");
        app.slide("slider", static_cast<float>(players));
        for (int player = 1; player <= players; ++player)
            app.type(std::to_string(player), std::string(1, static_cast<char>('A' + player - 1)) + "lice");
        app.tap("Launch");
        app.step(2);
        ASSERT_EQ(app.scene(), "Game1");
    }
    Timer& timer() { return *app.engine().world().findComponent<Timer>(); }
    // Steps frames until the countdown display changes, at most limit frames; how many it took.
    int framesUntilTheDisplayChanges(int limit = 4 * FrameClock::framesPerSecond) {
        // Compares text and not the timer's value, so a change is what a player would see. A
        // result of -1 means the display held still for the whole limit, which tests also use to
        // show that nothing is counting.
        const std::string before = app.text("chronoText");
        for (int frames = 1; frames <= limit; ++frames) {
            app.step();
            if (app.text("chronoText") != before) return frames;
        }
        return -1;
    }
};

}  // namespace

TEST_F(SyllableGame, TheChainGrowsWithTheRoundsAndTheFirstTurnOfARoundGetsItsLength) {
    // Indexes into the syllable table, four of them because the longest chain tested here has four
    // syllables.
    const std::initializer_list<int> draws = {1, 45, 33, 8};  // Bim, Ka, Toc, Zou
    // Laid down before the launch, since the chain of round 1 is drawn as the game starts.
    app.random.script(draws);
    launch(2);
    struct Case {
        int round, syllables;
    };
    const std::vector<int> drawn(draws);
    int round = 1;
    // The lengths change at rounds 3, 5 and 8. The cases stand on both sides of each change or at
    // the far end of a stretch.
    for (const Case& c : {Case{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {7, 3}, {8, 4}, {11, 4}}) {
        SCOPED_TRACE("round " + std::to_string(c.round));
        // Two players: a round is two turns, and the chain is drawn once the turn has moved, so
        // the turn that opens a round shows that round's length.
        for (; round < c.round; ++round) {
            app.tap("buttonPerdu");
            // Scripted between the two taps because the second one brings Alice back and draws the
            // chain that is checked.
            app.random.script(draws);
            app.tap("buttonPerdu");
        }
        EXPECT_EQ(app.text("toursText"), Texts::fill(Texts::french(Text::round), {{"n", std::to_string(c.round)}}));
        EXPECT_EQ(app.text("nameOfActualPlayer"), "Alice");
        std::string expected;
        // The hyphen goes before each syllable but the first: round 1 reads Bim, round 3 Bim-Ka
        // and round 5 Bim-Ka-Toc.
        for (int i = 0; i < c.syllables; ++i) expected += (i ? "-" : "") + std::string(SyllableManager::syllables[static_cast<std::size_t>(drawn[static_cast<std::size_t>(i)])]);
        EXPECT_EQ(app.text("textSyllables"), expected);
    }
}

TEST_F(SyllableGame, TocStandsTwiceSoAChainMayReadTocToc) {
    std::vector<std::size_t> tocs;
    for (std::size_t i = 0; i < SyllableManager::syllables.size(); ++i)
        if (SyllableManager::syllables[i] == "Toc") tocs.push_back(i);
    ASSERT_EQ(tocs.size(), 2u);
    launch(2);
    // Four turns of two players are two rounds, which reaches round 3, the first with two
    // syllables. The scripted tap after it gives the second turn of that round.
    for (int tap = 0; tap < 4; ++tap) app.tap("buttonPerdu");
    app.random.script({static_cast<int>(tocs[0]), static_cast<int>(tocs[1]), 0, 0});
    app.tap("buttonPerdu");
    EXPECT_EQ(app.text("textSyllables"), "Toc-Toc");
}

TEST_F(SyllableGame, AWinScoresTheSingerBeforeTheTurnMoves) {
    launch(3);
    EXPECT_EQ(app.text("textPlayers3"), "Clice");
    EXPECT_TRUE(app.hidden("textPlayers4"));
    EXPECT_TRUE(app.hidden("scoresText4"));
    app.tap("buttonPerdu");
    // Alice has lost, so Blice is singing. Were the turn moved before the point was given, Clice
    // would get it.
    app.tap("buttonGagne");
    EXPECT_EQ(app.text("scoresText2"), "1");
    EXPECT_EQ(app.text("scoresText1"), "0");
    EXPECT_EQ(app.text("nameOfActualPlayer"), "Clice");
    app.tap("buttonGagne");
    EXPECT_EQ(app.text("scoresText3"), "1");
    EXPECT_EQ(app.text("nameOfActualPlayer"), "Alice");
    // Clice was the last of three, so her win also opens round 2.
    EXPECT_EQ(app.text("toursText"), Texts::fill(Texts::french(Text::round), {{"n", "2"}}));
}

TEST_F(SyllableGame, ACountdownThatRunsOutVibratesOnceShowsItAndStaysAtZero) {
    launch(2);
    const std::string full = std::to_string(static_cast<int>(timer().timer));
    EXPECT_EQ(app.text("chronoText"), full);
    EXPECT_TRUE(app.hidden("timeUp"));
    app.tap("StartCountDown");
    std::string last = app.text("chronoText");
    // The limit of twice the full time ends the loop if the phone never vibrates, and the test
    // then fails instead of hanging.
    for (int frame = 0; frame < 2 * FrameClock::framesFor(timer().timer) && app.device.vibrations.empty(); ++frame) {
        // Taken before the step, so it ends as the display of the frame before the vibration: 0 is
        // already on show when time runs out.
        last = app.text("chronoText");
        app.step();
    }
    EXPECT_EQ(last, "0");
    ASSERT_EQ(app.device.vibrations.size(), 1u);
    EXPECT_TRUE(app.shown("timeUp"));
    // Three more seconds, to show that the timer neither goes below zero nor buzzes again.
    app.step(3 * FrameClock::framesPerSecond);
    EXPECT_EQ(app.text("chronoText"), "0");
    EXPECT_EQ(app.device.vibrations.size(), 1u);

    // Started again without a reset, it has no time left: one more buzz at once.
    timer().StartCountDown();
    app.step();
    EXPECT_EQ(app.device.vibrations.size(), 2u);
    EXPECT_EQ(app.text("chronoText"), "0");
}

TEST_F(SyllableGame, TheDisplayPassesFromOneToZeroAndEachSecondLastsItsFrames) {
    launch(2);
    app.tap("StartCountDown");
    // The tap's own frame already takes a little off, and the display drops fractions: a full time
    // of 30 would read 29 at once.
    EXPECT_EQ(app.text("chronoText"), std::to_string(static_cast<int>(timer().timer) - 1));
    // This change closes a second already begun, so it isn't measured. Those after it span whole
    // seconds.
    framesUntilTheDisplayChanges();
    for (int second = 0; second < 3; ++second) EXPECT_EQ(framesUntilTheDisplayChanges(), FrameClock::framesPerSecond);
    while (app.text("chronoText") != "1") ASSERT_NE(framesUntilTheDisplayChanges(), -1);
    framesUntilTheDisplayChanges();
    EXPECT_EQ(app.text("chronoText"), "0");
}

TEST_F(SyllableGame, EndingATurnMidCountdownPutsTheFullTimeBackUntilStartedAgain) {
    launch(2);
    const std::string full = std::to_string(static_cast<int>(timer().timer));
    app.tap("StartCountDown");
    app.step(5 * FrameClock::framesPerSecond);
    EXPECT_NE(app.text("chronoText"), full);
    app.tap("buttonGagne");
    EXPECT_EQ(app.text("chronoText"), full);
    // Four seconds without a change: ending the turn stopped the countdown as well as resetting
    // it.
    EXPECT_EQ(framesUntilTheDisplayChanges(), -1);
    EXPECT_TRUE(app.device.vibrations.empty());
    EXPECT_FALSE(timer().counting());

    app.tap("StartCountDown");
    framesUntilTheDisplayChanges();
    // A full second again. If the earlier countdown were still running beside the new one, it
    // would come out shorter.
    EXPECT_EQ(framesUntilTheDisplayChanges(), FrameClock::framesPerSecond);
}

// The singer's song list rides on the syllable game's screen: hidden until asked for, eight
// songs from the lists that came with the scene, a new list on demand, hidden again.
TEST_F(SyllableGame, TheSongListOpensWithEightSongsAndRenews) {
    launch(3);
    EXPECT_TRUE(app.hidden("panelMusics"));
    app.tap("buttonMusics");
    ASSERT_TRUE(app.shown("panelMusics"));
    std::vector<std::string> first;
    for (int line = 1; line <= 8; ++line) {
        first.push_back(app.text("textMusics" + std::to_string(line)));
        EXPECT_FALSE(first.back().empty()) << line;
        // A missing list would put its message in the lines, and that text isn't empty either, so
        // it has to be ruled out separately.
        EXPECT_NE(first.back(), GameContent::missingMessage(app.store)) << line;
    }
    app.tap("NewMusics");
    std::vector<std::string> second;
    for (int line = 1; line <= 8; ++line) second.push_back(app.text("textMusics" + std::to_string(line)));
    // Compared line by line, so the same songs in another order would count as a new list.
    EXPECT_NE(first, second);
    // The button that opened the panel also closes it.
    app.tap("buttonMusics");
    EXPECT_TRUE(app.hidden("panelMusics"));
}
