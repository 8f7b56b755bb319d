#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../content/Lists.h"
#include "../engine/PackedList.h"
#include "../engine/World.h"
#include "../games/dares/Game3Controller.h"
#include "../platform/headless/HeadlessApp.h"

namespace {

// The dares game launched from its tile by players named Alice, Blice, Clice... with a list of
// dares of the game's length whose entry i reads "dare i".
struct DaresGame : ::testing::Test {
    HeadlessApp app;
    std::vector<std::string> dares;

    void SetUp() override {
        for (std::size_t i = 0; i < Lists::gages.count; ++i) dares.push_back("dare " + std::to_string(i));
        std::vector<std::string_view> views(dares.begin(), dares.end());
        app.fetcher.files[Lists::gages.file()] = PackedList::pack(views);
        app.returningUser();
        app.store.setInt("Tutorial3", 1);
    }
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
    Game3Controller& game() { return *app.engine().world().findComponent<Game3Controller>(); }
};

}  // namespace

TEST_F(DaresGame, TheFirstDareIsDrawnBeforeTheRosterAndShowsWithPlayerOne) {
    const int last = static_cast<int>(dares.size()) - 1;
    app.random.script({last});
    launch(3);
    EXPECT_EQ(app.text("textGages"), dares.back());
    EXPECT_EQ(app.text("textNamePlayer"), "Alice");
    EXPECT_EQ(game().gages().size(), Lists::gages.count);
}

TEST_F(DaresGame, TwoPlayersAlternateWithADareEachTurnAndTheSameDareMayComeAgain) {
    app.random.script({5});
    launch(2);
    app.random.script({7, 7, 0});
    for (const auto& [player, dare] : {std::pair{"Blice", 7}, {"Alice", 7}, {"Blice", 0}}) {
        app.tap("NextPlayer");
        EXPECT_EQ(app.text("textNamePlayer"), player);
        EXPECT_EQ(app.text("textGages"), dares[static_cast<std::size_t>(dare)]);
    }
}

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
    for (int players : {2, 8}) {
        SCOPED_TRACE(players);
        launch(players);
        for (int n = 1; n <= 8; ++n) {
            const std::string i = std::to_string(n);
            for (const std::string& name : {"textPlayers" + i, "textScores" + i, "buttonScores" + i})
                EXPECT_TRUE(n <= players ? app.shown(name) : app.hidden(name)) << name;
        }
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
    app.fetcher.files.erase(Lists::gages.file());
    launch(2);
    EXPECT_TRUE(game().gages().empty());
    const std::string message = app.text("textGages");
    EXPECT_NE(message, "");
    app.tap("NextPlayer");
    EXPECT_EQ(app.text("textGages"), message);
    EXPECT_EQ(app.text("textNamePlayer"), "Blice");
}
