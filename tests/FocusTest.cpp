#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../platform/headless/HeadlessApp.h"
#include "../scenes/GameRegistry.h"

// Where the app sends the focus when what had it goes away: to the control the players use
// next, so that a keyboard or a screen reader carries on from there. (The page gives a closed
// window's focus back to what opened it; these are the places the app names instead.)

namespace {

void launch(HeadlessApp& app, int game, bool tutorialSeen = true) {
    app.returningUser();
    if (tutorialSeen) app.store.setInt("Tutorial" + std::to_string(game), 1);
    app.open();
    app.tap("ChooseGame" + std::to_string(game));
    app.slide("slider", 3);
    for (const char* player : {"1", "2", "3"}) app.type(player, std::string("Joueur") + player);
    app.tap("Launch");
    app.step(2);
    ASSERT_EQ(app.scene(), "Game" + std::to_string(game));
}

// Forgets where the focus was sent, so that a step that sends it nowhere reads "".
void forget(HeadlessApp& app) { app.view.focused = 0; }

}  // namespace

// The tutorial of a first visit, once closed, hands the focus to the game's next control: its
// primary control, or what its screen starts with. Opened again from the help control, it
// leaves the focus to the page, which gives it back to that control.
TEST(Focus, TheFirstTutorialClosedHandsTheFocusToTheGamesNextControl) {
    const std::map<int, std::string> startsWith = {{1, "StartCountDown"}, {7, "secret1"}, {11, "buttonGagne"},
                                                   {12, "namePlayer1"}};
    for (const GameEntry& entry : gameRegistry()) {
        if (!entry.built()) continue;
        const auto own = startsWith.find(entry.number());
        const std::string expected = own != startsWith.end() ? own->second : entry.game->screen.action;
        SCOPED_TRACE("game " + std::to_string(entry.number()));
        ASSERT_FALSE(expected.empty());
        HeadlessApp app;
        launch(app, entry.number(), false);
        ASSERT_TRUE(app.shown("panelTutorialWindow"));
        EXPECT_EQ(app.focused(), "");
        app.tap("CloseTutorial");
        EXPECT_EQ(app.focused(), expected);

        forget(app);
        app.tap("ShowTutorial");
        app.tap("CloseTutorial");
        EXPECT_EQ(app.focused(), "");
    }
}

// The secrets game: each saved secret hands the focus to the hand-over's control, which hands
// it to the next player's field; the last secret to phase 2's answer, the last answer to the
// restart.
TEST(Focus, TheSecretsGameHandsTheFocusOnAtEachStep) {
    HeadlessApp app;
    launch(app, 7);
    for (int player = 1; player <= 3; ++player) {
        SCOPED_TRACE(player);
        app.type("secret" + std::to_string(player), "Je ronfle");
        app.tap("SaveSecret");
        if (player == 3) break;
        EXPECT_EQ(app.focused(), "ReadyNextPlayer");
        app.tap("ReadyNextPlayer");
        EXPECT_EQ(app.focused(), "secret" + std::to_string(player + 1));
    }
    EXPECT_EQ(app.focused(), "buttonGagne");
    forget(app);
    app.tap("buttonGagne");
    app.tap("buttonPerdu");
    EXPECT_EQ(app.focused(), "");  // the answers stay: the focus stays on the one pressed
    app.tap("buttonGagne");
    EXPECT_EQ(app.focused(), "buttonRestart");
}

// The definition game: each voter starts on their name, never on an option, whether the
// hand-over closed by its control or the back key; the result hands the focus to the next
// round's control, which hands it back to the first voter's name.
TEST(Focus, EachVoterStartsOnTheirNameAndNeverOnAnOption) {
    HeadlessApp app;
    launch(app, 12);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        app.tap("buttonOption2");
        ASSERT_TRUE(app.shown("panelPlayerWindow"));
        app.tap("ReadyToVote");
        EXPECT_EQ(app.focused(), "namePlayer1");
        forget(app);
        app.tap("buttonOption5");
        ASSERT_TRUE(app.shown("panelPlayerWindow"));
        app.pressBack();
        EXPECT_EQ(app.focused(), "namePlayer1");
        app.tap("buttonOption1");
        EXPECT_EQ(app.focused(), "buttonNext");
        app.tap("buttonNext");
        EXPECT_EQ(app.focused(), "namePlayer1");
    }
    // The mode control gives way to the other one, which takes the focus.
    app.tap("buttonPutVrai");
    EXPECT_EQ(app.focused(), "buttonPutFalse");
    app.tap("buttonPutFalse");
    EXPECT_EQ(app.focused(), "buttonPutVrai");
}

// Back home from a game, by its control or the back key, the focus goes to that game's tile;
// when the app opens, the app sends it nowhere.
TEST(Focus, BackHomeTheFocusGoesToTheTileOfTheGameLeft) {
    for (const auto& leave : std::vector<std::function<void(HeadlessApp&)>>{
             [](HeadlessApp& app) { app.tap("GoHome"); }, [](HeadlessApp& app) { app.pressBack(); }}) {
        HeadlessApp app;
        app.returningUser();
        app.store.setString("GameChoosen", "Game12");
        app.store.setInt("Tutorial9", 1);
        app.open();
        EXPECT_EQ(app.focused(), "");
        app.tap("ChooseGame9");
        app.tap("Launch");
        app.step(2);
        ASSERT_EQ(app.scene(), "Game9");
        leave(app);
        app.step();
        ASSERT_EQ(app.scene(), "Home");
        EXPECT_EQ(app.focused(), "ChooseGame9");
    }
}
