/*
 * Plays the adjective game through a headless app and checks its turns, its draws in each language
 * and the ways back to the home screen. The fixture launches a group by name through the players
 * menu, and the tests then tap to the next player and read the name and the adjective shown. No
 * draw is scripted here, so the expectations hold for whatever order comes out. Settings such as
 * the language must be stored before the launch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "../content/ContentFiles.h"
#include "../games/adjectives/AdjectivesLists.h"
#include "../engine/World.h"
#include "../games/adjectives/Game5Controller.h"
#include "../platform/headless/HeadlessApp.h"

namespace {

// The adjective game launched from the home screen as a group would.
struct AdjectiveGame : ::testing::Test {
    HeadlessApp app;
    void SetUp() override { app.returningUser(); }
    // The number of names sets the slider, and each name goes into the field of its rank, counted
    // from 1. An empty string keeps its place as a player without a name.
    void launch(std::initializer_list<const char*> names) {
        app.open();
        app.tap("ChooseGame5");
        app.slide("slider", static_cast<float>(names.size()));
        int field = 1;
        for (const char* name : names) app.type(std::to_string(field++), name);
        app.tap("Launch");
        app.step(2);
        ASSERT_EQ(app.scene(), "Game5");
    }
};

}  // namespace

TEST_F(AdjectiveGame, TurnsGoRoundThePlayersWithANewAdjectiveEachTime) {
    launch({"Alice", "Bob", "Chloé"});
    EXPECT_EQ(app.text("textNamePlayer"), "Alice");
    std::set<std::string> adjectives{app.text("textAdverbe")};
    for (const char* expected : {"Bob", "Chloé", "Alice"}) {
        app.tap("NextPlayer");
        EXPECT_EQ(app.text("textNamePlayer"), expected);
        adjectives.insert(app.text("textAdverbe"));
    }
    // One adjective from the launch and three from the taps: the set drops repeats, so a size of 4
    // means that none came twice.
    EXPECT_EQ(adjectives.size(), 4u);
    EXPECT_EQ(app.text("titleFR"), "Adjectifs");
    EXPECT_TRUE(app.shown("titleFR"));
}

TEST_F(AdjectiveGame, TheFrenchAdjectivesOfACycleAreAllDifferent) {
    launch({"Alice", "Bob"});
    // A cycle shows every adjective but the pile's threshold's worth, the first one included.
    const std::size_t threshold = app.engine().world().findComponent<Game5Controller>()->adjectifs().threshold();
    const std::size_t cycle = readList(Lists::adjectifsFR).entries.size() - threshold;
    std::set<std::string> shown{app.text("textAdverbe")};
    // Starts at 2 because the launch has already shown the first adjective. With 100 entries and a
    // threshold of 10, say, the cycle would be 90 and the loop would tap 89 times.
    for (std::size_t draw = 2; draw <= cycle; ++draw) {
        app.tap("NextPlayer");
        shown.insert(app.text("textAdverbe"));
    }
    EXPECT_EQ(shown.size(), cycle);
}

TEST_F(AdjectiveGame, EnglishShowsOnlyEnglishAdjectives) {
    app.store.setInt("Language", 1);
    launch({"Ann", "Ben"});
    EXPECT_TRUE(app.shown("titleEN"));
    const std::vector<std::string> english = readList(Lists::adjectifsEN).entries;
    // Reads before it taps, so the adjective drawn by the launch is checked too: 60 adjectives in
    // all, each looked up in the packed English list.
    for (int draw = 0; draw < 60; ++draw) {
        const std::string adjective = app.text("textAdverbe");
        EXPECT_NE(std::find(english.begin(), english.end(), adjective), english.end()) << adjective;
        EXPECT_NE(adjective, "Heureux");
        app.tap("NextPlayer");
    }
}

TEST_F(AdjectiveGame, ANameNeverTypedShowsEmptyWhileTheAdjectiveStillShows) {
    launch({"Alice", ""});
    app.tap("NextPlayer");
    EXPECT_EQ(app.text("textNamePlayer"), "");
    EXPECT_FALSE(app.text("textAdverbe").empty());
}

TEST_F(AdjectiveGame, TheBackKeyAndTheHomeButtonReturnHome) {
    app.store.setInt("Tutorial5", 1);  // seen before: no window takes the back key
    launch({"Alice", "Bob"});
    EXPECT_TRUE(app.backKeyTrap.catching);
    EXPECT_FALSE(app.device.fullScreen);
    app.pressBack();
    EXPECT_EQ(app.scene(), "Home");
    // The game holds the back key while it is on screen, and the home screen must let go of it.
    EXPECT_FALSE(app.backKeyTrap.catching);
    EXPECT_TRUE(app.shown("ChooseGame5"));

    // Launching again without choosing a tile reloads the same game, from player 1.
    app.tap("ChooseGame5");
    app.tap("Launch");
    app.step(2);
    // The names are not typed again: they come back from the first launch.
    EXPECT_EQ(app.text("textNamePlayer"), "Alice");
    app.tap("GoHome");
    EXPECT_EQ(app.scene(), "Home");
}
