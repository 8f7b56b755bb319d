/*
 * Plays the dares game through a headless app, from the home tile to the board, and checks the
 * packed list apart from it. Each test gets a fresh fixture, whose launch fills in the players
 * menu and opens the scene, after which taps drive the turns and the shown texts are compared with
 * the list. The game draws by index through the app's scripted random source, so a test that
 * expects a given dare scripts its index before the step that draws it. The first draw falls
 * within the launch itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include <map>

#include "../content/ContentFiles.h"
#include "../games/dares/DaresLists.h"
#include "../content/Typography.h"
#include "../engine/World.h"
#include "../games/dares/Game3Controller.h"
#include "../platform/headless/HeadlessApp.h"

namespace {

// The dares game launched from its tile by players named Alice, Blice, Clice..., with the dares
// as the app packs them.
struct DaresGame : ::testing::Test {
    HeadlessApp app;
    // The same packed list the game should show, so a scripted index n is expected to put dares[n]
    // on screen.
    std::vector<std::string> dares = readList(Lists::gages).entries;

    void SetUp() override {
        app.returningUser();
        app.store.setInt("Tutorial3", 1);
    }
    // The language goes into the store before the app opens, and the slider moves before the names
    // are typed, one field per player. ASSERT_EQ leaves only this function when it fails, so the
    // calling test still runs on.
    void launch(int players, int language = 0) {
        app.store.setInt("Language", language);
        app.open();
        app.tap("ChooseGame3");
        app.slide("slider", static_cast<float>(players));
        for (int player = 1; player <= players; ++player)
            app.type(std::to_string(player), std::string(1, static_cast<char>('A' + player - 1)) + "lice");
        app.tap("Launch");
        app.step(2);
        ASSERT_EQ(app.scene(), "Game3");
    }
    // Call it only once launch has reached the game scene: the component found there is
    // dereferenced at once.
    Game3Controller& game() { return *app.engine().world().findComponent<Game3Controller>(); }
};

// The dare that stands six times, as the build gives it (French typography applied).
const std::string meetingText = Typography::french("RENCONTRE ! Tout le monde trinque et boit une gorgée !");

}  // namespace

TEST(DaresList, HoldsItsTextsAsOftenAsTheGameDrawsThem) {
    const ListContents list = readList(Lists::gages);
    // The streamed front() is evaluated only when the expectation fails, that is when there is at
    // least one fault to read.
    EXPECT_TRUE(list.faults.empty()) << list.faults.front();
    std::map<std::string, std::size_t> times;
    for (const std::string& dare : list.entries) ++times[dare];
    std::map<std::size_t, std::size_t> textsStanding;
    std::size_t endingInSpaces = 0;
    // Turns the counts round: how many texts stand once, twice and so on. The figures below must
    // agree with each other: 219 + 2×41 + 3 + 4 + 6 = 314 entries, and 219 + 41 + 3 = 263
    // different texts. Changing a dare in the list can move several of them.
    for (const auto& [dare, count] : times) ++textsStanding[count];
    for (const std::string& dare : list.entries) endingInSpaces += dare.ends_with(' ');
    EXPECT_EQ(list.entries.size(), 314u);
    EXPECT_EQ(times.size(), 263u);
    EXPECT_EQ(textsStanding, (std::map<std::size_t, std::size_t>{{1, 219}, {2, 41}, {3, 1}, {4, 1}, {6, 1}}));
    EXPECT_EQ(times[meetingText], 6u);
    EXPECT_EQ(endingInSpaces, 14u);
}

TEST(DaresList, TheCheckRefusesADareStandingMoreOftenOrSpacesBeyondTwo) {
    // Small rules for four entries: exactly one text stands twice and exactly one entry ends in a
    // space. The first case meets them, and the others each depart from it in one respect.
    const ContentFile rules{Lists::gages, "fr/gages.txt",
        {.count = 4, .shape = Shape::Text, .length = {1, 50}, .standing = {{2, 1}}, .endSpaces = 1}};
    struct Case {
        const char* name;
        std::string text;
        bool ok;
    };
    for (const Case& c : {Case{"as the rules say", "Bois.\nBois.\nDanse.\nChante. \n", true},
                          {"one text three times", "Bois.\nBois.\nBois.\nChante. \n", false},
                          {"no text twice", "Bois.\nRis.\nDanse.\nChante. \n", false},
                          {"three spaces at the end", "Bois.\nBois.\nDanse.\nChante.   \n", false},
                          {"no entry ending in a space", "Bois.\nBois.\nDanse.\nChante.\n", false},
                          {"a space at the start", "Bois.\nBois.\nDanse.\n Chante. \n", false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checkList(rules, c.text, "gages.txt").faults.empty(), c.ok);
    }
}

TEST_F(DaresGame, TheFirstDareIsDrawnBeforeTheRosterAndShowsWithPlayerOne) {
    // Index 313 for the 314 entries, scripted before the launch because the first dare is drawn
    // during it.
    const int last = static_cast<int>(dares.size()) - 1;
    app.random.script({last});
    launch(3);
    EXPECT_EQ(app.text("textGages"), dares.back());
    EXPECT_EQ(app.text("textNamePlayer"), "Alice");
    // The list is still whole after a draw, so drawing takes nothing out of it.
    EXPECT_EQ(game().gages(), dares);
}

TEST_F(DaresGame, TwoPlayersAlternateWithADareEachTurnAndTheSameDareMayComeAgain) {
    // This value serves the draw made by the launch; the three scripted below serve the three
    // taps.
    app.random.script({5});
    launch(2);
    // The meeting text stands six times: two draws of it in a row are two equal dares.
    const auto meeting = static_cast<int>(std::find(dares.begin(), dares.end(), meetingText) - dares.begin());
    app.random.script({meeting, meeting, 0});
    // The launch leaves Alice on turn, so the first tap gives Blice, and with two players the
    // third tap comes round to Blice again.
    for (const auto& [player, dare] : {std::pair{"Blice", meeting}, {"Alice", meeting}, {"Blice", 0}}) {
        app.tap("NextPlayer");
        EXPECT_EQ(app.text("textNamePlayer"), player);
        EXPECT_EQ(app.text("textGages"), dares[static_cast<std::size_t>(dare)]);
    }
}

// The third player scores twice while the first is on turn: only that score moves, and
// actualPlayer, which counts from 1, stays at 1.
TEST_F(DaresGame, PointsGoToThePlayerTappedAndLeaveTheTurnAlone) {
    launch(3);
    EXPECT_EQ(app.text("textScores3"), "0");
    app.tap("buttonScores3");
    app.tap("buttonScores3");
    EXPECT_EQ(app.text("textScores3"), "2");
    EXPECT_EQ(app.text("textScores1"), "0");
    EXPECT_EQ(app.text("textNamePlayer"), "Alice");
    EXPECT_EQ(game().actualPlayer, 1);
}

TEST_F(DaresGame, TheBoardShowsExactlyThePlayersOfTheGroup) {
    // The smallest and the largest group, launched one after the other in the same app, so the
    // second board must also show again what the first one hid.
    for (int players : {2, 8}) {
        SCOPED_TRACE(players);
        launch(players);
        for (int n = 1; n <= 8; ++n) {
            const std::string i = std::to_string(n);
            for (const std::string& name : {"textPlayers" + i, "textScores" + i, "buttonScores" + i})
                EXPECT_TRUE(n <= players ? app.shown(name) : app.hidden(name)) << name;
        }
        // The last player's name stands in the last shown place: for 8 players, 'A' + 7 gives
        // "Hlice".
        EXPECT_EQ(app.text("textPlayers" + std::to_string(players)),
                  std::string(1, static_cast<char>('A' + players - 1)) + "lice");
    }
}

TEST_F(DaresGame, TheDaresStayFrenchOnTheEnglishScreen) {
    app.random.script({3});
    launch(2, 1);
    EXPECT_TRUE(app.shown("titleEN"));
    EXPECT_EQ(app.text("textGages"), dares[3]);
}

TEST_F(DaresGame, AMissingListSaysSoAndNeverDraws) {
    // Erased before the launch, which would otherwise load the list.
    app.fetcher.files.erase(Lists::gages.file());
    launch(2);
    EXPECT_TRUE(game().gages().empty());
    const std::string message = app.text("textGages");
    EXPECT_NE(message, "");
    // The turn still passes to the next player, while the message stays in the place of a dare.
    app.tap("NextPlayer");
    EXPECT_EQ(app.text("textGages"), message);
    EXPECT_EQ(app.text("textNamePlayer"), "Blice");
}
