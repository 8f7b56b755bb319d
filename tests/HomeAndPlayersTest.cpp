/*
 * Drives the home screen and the players menu through a headless app, from the first touch on a
 * tile to the opened game or the failed launch. The store ties the steps together: the menu writes
 * the chosen game, the player count and the names there, and tests seed it before opening the app
 * to stand for an earlier visit. The fake fetcher decides how a launch goes, since it can hold the
 * files back, deliver them by fractions or act as offline. After a change made directly on it, the
 * app has to step before the screen follows.
 */
#include <gtest/gtest.h>

#include <string>

#include "../platform/headless/HeadlessApp.h"
#include "../scenes/GameRegistry.h"
#include "texts/Texts.h"

namespace {

// The home screen with the players menu opened through the adjective game's tile.
struct PlayersMenu : ::testing::Test {
    HeadlessApp app;
    void SetUp() override {
        // Gives the fetcher a body for the picture, the first file a launch of this game asks for.
        app.fetcher.files["img/game5.webp"] = std::string(2000, 'x');
        app.returningUser();
    }
    // Kept apart from SetUp so that a test can seed the store or the fetcher before the app opens.
    void openMenu() {
        app.open();
        app.tap("ChooseGame5");
    }
    // Joins the numbers of the visible name fields in order, so "123" means that the first three
    // show and the other five do not. One digit per field keeps the result unambiguous.
    std::string shownFields() {
        std::string shown;
        for (int field = 1; field <= 8; ++field)
            if (app.shown(std::to_string(field))) shown += std::to_string(field);
        return shown;
    }
};

}  // namespace

TEST_F(PlayersMenu, EmptyStoreWritesTwoPlayersAndShowsTwoEmptyFields) {
    app.open();
    EXPECT_TRUE(app.hidden("PlayersMenuWindow"));
    // Opening the home screen leaves the count unwritten; it is the menu, opened by the tile, that
    // stores the default of 2.
    EXPECT_FALSE(app.store.hasKey("NumberOfPlayers"));
    app.tap("ChooseGame5");
    EXPECT_EQ(app.store.getString("GameChoosen"), "Game5");
    ASSERT_TRUE(app.shown("PlayersMenuWindow"));
    EXPECT_EQ(app.store.getInt("NumberOfPlayers"), 2);
    EXPECT_EQ(app.text("textJoueurs"), "2 joueurs");
    EXPECT_EQ(app.value("slider"), "2");
    EXPECT_EQ(shownFields(), "12");
    EXPECT_EQ(app.value("1"), "");
    EXPECT_TRUE(app.hidden("textPlayers"));  // the English wording waits for the English screen
}

// The touch on a tile that shows its description opens the menu over it: the menu names the
// game and says the description the tile's pop-up holds, in the language on screen, and the
// pop-up gives way to it instead of staying under it.
TEST_F(PlayersMenu, TheMenuNamesTheChosenGameAndSaysItsDescriptionInsteadOfThePopUp) {
    for (const char* language : {"FR", "EN"}) {
        SCOPED_TRACE(language);
        // Each language gets an app of its own, with the language stored before it opens.
        HeadlessApp home;
        home.returningUser();
        home.store.setInt("Language", language == std::string("EN") ? 1 : 0);
        home.open();
        const std::string other = language == std::string("EN") ? "FR" : "EN";
        for (const GameEntry& game : gameRegistry()) {
            // Only built games are tried.
            if (!game.built()) continue;
            const std::string tile = "ChooseGame" + std::to_string(game.number());
            SCOPED_TRACE(tile);
            // Queued before the tap, so the pop-up has the tile's description by the time the menu
            // opens.
            home.engine().post({home.view.findByName(tile), EventType::PointerEnter, ""});
            home.tap(tile);
            ASSERT_TRUE(home.shown("PlayersMenuWindow"));
            EXPECT_TRUE(home.hidden("popupDescription"));
            const bool english = language == std::string("EN");
            EXPECT_EQ(home.text(std::string("chosenTitle") + language), english ? Texts::english(game.title()) : Texts::french(game.title()));
            // The pop-up is hidden by now but keeps its text, which serves as the expected
            // wording.
            EXPECT_EQ(home.text(std::string("chosenDescription") + language), home.text("textPopup"));
            EXPECT_TRUE(home.shown(std::string("chosenDescription") + language));
            EXPECT_TRUE(home.hidden("chosenDescription" + other));
            // Closes the menu so that the next tile can be tapped.
            home.tap("PlayersMenuClose");
        }
    }
}

TEST_F(PlayersMenu, CountChangesAreStoredAtOnceAndHiddenNamesComeBack) {
    openMenu();
    app.slide("slider", 5);
    EXPECT_EQ(app.store.getInt("NumberOfPlayers"), 5);
    EXPECT_EQ(app.text("textJoueurs"), "5 joueurs");
    app.type("4", "Dana");
    app.type("5", "Eli");
    // Going down to 3 hides the fourth and fifth fields without erasing their names, which is why
    // "Eli" is still in the store and returns with the count of 5.
    app.slide("slider", 3);
    EXPECT_EQ(shownFields(), "123");
    EXPECT_EQ(app.store.getString("Player5"), "Eli");
    app.slide("slider", 5);
    EXPECT_EQ(shownFields(), "12345");
    EXPECT_EQ(app.value("5"), "Eli");
    app.slide("slider", 8);
    EXPECT_EQ(shownFields(), "12345678");
    // A value past the slider's end is kept within 2 to 8.
    app.slide("slider", 11);
    EXPECT_EQ(app.store.getInt("NumberOfPlayers"), 8);
}

TEST_F(PlayersMenu, NamesAreStoredExactlyAsTyped) {
    openMenu();
    // 500 letters and a four-byte character, 504 bytes in all, to show that no length limit cuts
    // the name or splits its last character.
    const std::string longName = std::string(500, 'a') + "🎉";
    app.type("1", "<img src=x onerror=alert(1)>");
    app.type("2", longName);
    EXPECT_EQ(app.store.getString("Player1"), "<img src=x onerror=alert(1)>");
    EXPECT_EQ(app.store.getString("Player2"), longName);
    app.type("2", "");
    // A cleared name stays in the store as an empty string; its key is not removed.
    EXPECT_TRUE(app.store.hasKey("Player2"));
    EXPECT_EQ(app.store.getString("Player2"), "");
}

TEST_F(PlayersMenu, StoredRosterIsLoadedOnTheNextVisit) {
    app.store.setInt("NumberOfPlayers", 4);
    app.store.setString("Player3", "Chloé");
    // A name beyond the stored count of 4: its field starts hidden and appears only when the
    // slider reaches 7.
    app.store.setString("Player7", "Gus");
    openMenu();
    EXPECT_EQ(app.value("slider"), "4");
    EXPECT_EQ(app.text("textJoueurs"), "4 joueurs");
    EXPECT_EQ(shownFields(), "1234");
    EXPECT_EQ(app.value("3"), "Chloé");
    // Hidden fields are filled too, ready for a larger group.
    app.slide("slider", 7);
    EXPECT_EQ(app.value("7"), "Gus");
}

TEST_F(PlayersMenu, DamagedCountsAreKeptWithinTwoToEight) {
    struct Case {
        const char* stored;
        int shownCount;
    };
    // Whole numbers are brought to the nearest end of the range, so 0, 1 and -3 give 2 and 9 gives
    // 8. An entry stored as another type, or whose number can't be read, gives 2 whatever digits
    // it holds: "s:4" does not count as 4, nor "f:5" as 5.
    for (const Case& c : {Case{"i:0", 2}, {"i:1", 2}, {"i:9", 8}, {"i:-3", 2}, {"s:4", 2}, {"f:5", 2}, {"i:x", 2}}) {
        // A new app for each case, since the menu and the launch write to the store.
        HeadlessApp damaged;
        damaged.store.setRaw("NumberOfPlayers", c.stored);
        damaged.open();
        damaged.tap("ChooseGame5");
        EXPECT_EQ(damaged.text("textJoueurs"), std::to_string(c.shownCount) + " joueurs") << c.stored;
        EXPECT_EQ(damaged.value("slider"), std::to_string(c.shownCount)) << c.stored;
        // The game scene counts the same players.
        damaged.tap("Launch");
        damaged.step(2);
        ASSERT_EQ(damaged.scene(), "Game5") << c.stored;
        // Passes the turn once per player, 2 or 8 times, which brings the round back to its start;
        // the game scene must still stand after that.
        for (int turn = 0; turn < c.shownCount; ++turn) damaged.tap("NextPlayer");
        EXPECT_EQ(damaged.scene(), "Game5") << c.stored;
    }
}

TEST_F(PlayersMenu, LanguageSwitchShowsOneSetAndStoresTheCode) {
    app.open();
    EXPECT_EQ(app.store.getInt("Language"), 0);
    EXPECT_TRUE(app.store.hasKey("Language"));
    EXPECT_TRUE(app.shown("title5FR"));
    EXPECT_TRUE(app.hidden("title5EN"));
    app.tap("SetEnglish");
    EXPECT_EQ(app.store.getInt("Language"), 1);
    EXPECT_TRUE(app.hidden("title5FR"));
    EXPECT_TRUE(app.shown("title5EN"));
    app.tap("ChooseGame5");
    EXPECT_EQ(app.text("textPlayers"), "2 players");
    // The third field is not among the two in use, yet its placeholder is already in English: a
    // language change reaches the hidden fields as well.
    EXPECT_EQ(app.view.element(app.view.findByName("3"))->attributes.at("placeholder"), "Player 3");
    app.tap("PlayersMenuClose");
    app.tap("SetFrench");
    EXPECT_TRUE(app.shown("title5FR"));
    EXPECT_EQ(app.store.getInt("Language"), 0);
    // One line for the language set on opening and one for each of the two switches; opening and
    // closing the menu adds none.
    EXPECT_EQ(app.log.lines, (std::vector<std::string>{"FR", "EN", "FR"}));
}

TEST_F(PlayersMenu, BackgroundLaunchShowsTheLoadingWindowAndFollowsTheLoad) {
    // Held files arrive only through advance, which lets the test stop at chosen points of the
    // load.
    app.fetcher.hold = true;
    openMenu();
    EXPECT_TRUE(app.hidden("loadingWindows"));
    app.tap("Launch");
    EXPECT_TRUE(app.shown("loadingWindows"));
    // The whole list of requests in order: the picture, the lists of both languages whichever one
    // is on screen, then the texts. Nothing was fetched before the tap on Launch.
    EXPECT_EQ(app.fetcher.requested,
              (std::vector<std::string>{"img/game5.webp", "content/adjectifsFR.txt", "content/adjectifsEN.txt",
                                        "texts/game5.txt"}));
    app.tap("Launch");  // a second tap joins the launch under way
    EXPECT_EQ(app.fetcher.requested.size(), 4u);
    // The steps add up: 0.25 shows 25, another 0.5 shows 75, and the last 0.5 goes past the full
    // load, so the game opens. Until then the scene is still the home screen.
    app.fetcher.advance(0.25);
    app.step();
    EXPECT_EQ(app.view.element(app.view.findByName("loadingBar"))->attributes.at("aria-valuenow"), "25");
    app.fetcher.advance(0.5);
    app.step();
    EXPECT_EQ(app.view.element(app.view.findByName("loadingBar"))->attributes.at("aria-valuenow"), "75");
    EXPECT_EQ(app.scene(), "Home");
    app.fetcher.advance(0.5);
    app.step();
    EXPECT_EQ(app.scene(), "Game5");
    EXPECT_FALSE(app.view.findByName("loadingWindows"));  // gone with the home screen
    EXPECT_TRUE(app.shown("textAdverbe"));
}

// With no answer from the fetcher the launch stays in its window: the failure text takes the place
// of the bar, and the focus moves to the retry button so that the keyboard can reach it at once.
TEST_F(PlayersMenu, ALaunchWhoseFilesGetNoAnswerSaysSoAndItsRetryOpensTheGameOnceTheyCome) {
    app.fetcher.offline = true;
    openMenu();
    app.tap("Launch");
    app.step(2);
    EXPECT_EQ(app.scene(), "Home");
    EXPECT_TRUE(app.shown("loadingWindows"));
    EXPECT_TRUE(app.shown("textLoadingFailedFR"));
    EXPECT_EQ(app.text("textLoadingFailedFR"), Texts::french(Text::download_failed));
    EXPECT_TRUE(app.hidden("loadingBar"));
    EXPECT_EQ(app.focused(), "RetryLaunch");

    // Still offline: the retry fails the same way, and asks for the files again.
    const std::size_t asked = app.fetcher.requested.size();
    app.tap("RetryLaunch");
    app.step(2);
    EXPECT_GT(app.fetcher.requested.size(), asked);
    EXPECT_TRUE(app.shown("RetryLaunch"));

    app.fetcher.offline = false;
    app.tap("RetryLaunch");
    app.step(2);
    EXPECT_EQ(app.scene(), "Game5");
    EXPECT_TRUE(app.shown("textAdverbe"));
}

TEST_F(PlayersMenu, BackOnAFailedLaunchClosesItAndTheNextLaunchStartsAfresh) {
    app.fetcher.offline = true;
    openMenu();
    app.tap("Launch");
    app.step(2);
    ASSERT_TRUE(app.shown("RetryLaunch"));
    app.pressBack();
    EXPECT_TRUE(app.hidden("loadingWindows"));
    app.fetcher.offline = false;
    // Holding the files keeps the new launch unfinished long enough to see that the failure
    // message is gone and the bar is back. The advance by 1 then delivers everything.
    app.fetcher.hold = true;
    app.tap("Launch");
    EXPECT_TRUE(app.hidden("loadingFailed"));
    EXPECT_TRUE(app.shown("loadingBar"));
    app.fetcher.advance(1);
    app.step(2);
    EXPECT_EQ(app.scene(), "Game5");
}

TEST_F(PlayersMenu, LaunchOfAMissingSceneGivesTheHomeScreenBack) {
    openMenu();
    // Must come after the menu is opened, because the tap on the tile stores "Game5" under this
    // key. Launch goes by the stored name, so it looks for a scene that was never registered.
    app.store.setString("GameChoosen", "Game99");
    app.tap("Launch");
    app.step(2);
    EXPECT_EQ(app.scene(), "Home");
    // The loading window must go too, or it would stay over the home screen with nothing left to
    // load.
    EXPECT_TRUE(app.hidden("loadingWindows"));
    EXPECT_EQ(app.log.lines.back(), "Scene not found: Game99");
}

// With no window open the back key is not caught, so pressing it changes nothing inside the app.
TEST_F(PlayersMenu, HomeSwitchesFullScreenOffAndLeavesTheBackKeyToTheSystem) {
    app.open();
    EXPECT_FALSE(app.device.fullScreen);
    EXPECT_FALSE(app.backKeyTrap.catching);
    app.pressBack();
    EXPECT_EQ(app.scene(), "Home");
}
