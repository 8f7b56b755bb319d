#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "../engine/StackedWindow.h"
#include "../platform/headless/HeadlessApp.h"

namespace {

// Every window the home screen and a game screen can show, by the element shown as the window.
const std::vector<std::string> windows = {"soundPanel",         "popupDescription",  "PlayersMenuWindow",
                                          "panelWarningWindow", "panelToShowWindow", "panelGDPR",
                                          "loadingWindows",     "panelTutorialWindow"};

std::vector<std::string> windowsShown(const HeadlessApp& app) {
    std::vector<std::string> shown;
    for (const std::string& name : windows)
        if (app.shown(name)) shown.push_back(name);
    return shown;
}

void pointAt(HeadlessApp& app, const char* name) {
    app.engine().post({app.view.findByName(name), EventType::PointerEnter, ""});
    app.step();
}

// The famous characters game (game 6, with a score board), launched from its tile by Alice
// and Bob; Alice has a point.
void launchScoredGame(HeadlessApp& app) {
    app.fetcher.files["img/game6.webp"] = "<svg/>";
    app.open();
    app.tap("ChooseGame6");
    app.type("1", "Alice");
    app.type("2", "Bob");
    app.tap("Launch");
    app.step(2);
    ASSERT_EQ(app.scene(), "Game6");
    app.tap("buttonScores1");
    ASSERT_EQ(app.text("textScores1"), "1");
}

// What the store holds: a returning user who has seen the game's tutorial, one who has not
// (it opens by itself), or one who never answered the consent dialog (it opens by itself).
enum class Visit { returning, tutorialPending, consentPending };

struct BackCase {
    const char* name;
    bool inGame;                               // game 6 with a point given, else the home screen
    Visit visit;
    std::function<void(HeadlessApp&)> open;    // opens what back is pressed over
    const char* closes;                        // the window that back closes, or null
    const char* sceneAfter;                    // the scene after the press
    bool catchingAfter;                        // whether the app still keeps the back key
};

std::function<void(HeadlessApp&)> tapping(const char* control) {
    return [control](HeadlessApp& app) { app.tap(control); };
}
void nothing(HeadlessApp&) {}

const BackCase backCases[] = {
    {"HomeSoundPanel", false, Visit::returning, tapping("SoundMenu"), "soundPanel", "Home", false},
    {"HomeDescription", false, Visit::returning, [](HeadlessApp& app) { pointAt(app, "ChooseGame8"); },
     "popupDescription", "Home", false},
    {"HomePlayersMenu", false, Visit::returning, tapping("ChooseGame5"), "PlayersMenuWindow", "Home", false},
    {"HomeWarning", false, Visit::returning, tapping("ShowWarning"), "panelWarningWindow", "Home", false},
    {"HomeFirstLaunchWindow", false, Visit::returning, tapping("ShowFirstMessage"), "panelToShowWindow", "Home",
     false},
    {"HomeConsentUnanswered", false, Visit::consentPending, nothing, "panelGDPR", "Home", false},
    // The launch is called off; the players menu under the loading window stays open.
    {"HomeLaunchUnderWay", false, Visit::returning,
     [](HeadlessApp& app) {
         app.fetcher.hold = true;
         app.tap("ChooseGame5");
         app.tap("Launch");
     },
     "loadingWindows", "Home", true},
    {"BareHome", false, Visit::returning, nothing, nullptr, "Home", false},
    {"GameSoundPanel", true, Visit::returning, tapping("SoundMenu"), "soundPanel", "Game6", true},
    {"GameTutorialOpenedAgain", true, Visit::returning, tapping("ShowTutorial"), "panelTutorialWindow", "Game6", true},
    {"GameTutorialOfTheFirstVisit", true, Visit::tutorialPending, nothing, "panelTutorialWindow", "Game6", true},
    {"BareGame", true, Visit::returning, nothing, nullptr, "Home", false},
};

void PrintTo(const BackCase& c, std::ostream* out) { *out << c.name; }

class BackKey : public ::testing::TestWithParam<BackCase> {};

}  // namespace

// One press closes the window on top and nothing else: the windows under it stay open, a game
// and its scores stay; with no window open a game goes home and the bare home screen leaves the
// key to the system. In a game, the next press goes home.
TEST_P(BackKey, ClosesTheWindowOnTopThenLeavesTheGame) {
    const BackCase& c = GetParam();
    HeadlessApp app;
    app.store.setInt("FirstLaunch", 1);
    if (c.visit != Visit::consentPending) app.store.setInt("GDPR", 1);
    if (c.visit != Visit::tutorialPending) app.store.setInt("Tutorial6", 1);
    if (c.inGame)
        launchScoredGame(app);
    else
        app.open();
    c.open(app);
    std::vector<std::string> before = windowsShown(app);
    if (c.closes) {
        ASSERT_TRUE(app.shown(c.closes));
        std::erase(before, c.closes);
    }
    EXPECT_EQ(app.backKeyTrap.catching, c.closes || c.inGame);

    app.pressBack();
    if (c.closes) EXPECT_TRUE(app.hidden(c.closes));
    EXPECT_EQ(app.scene(), c.sceneAfter);
    EXPECT_EQ(windowsShown(app), before);
    EXPECT_EQ(app.backKeyTrap.catching, c.catchingAfter);
    if (c.visit == Visit::consentPending) EXPECT_FALSE(app.store.hasKey("GDPR"));  // put away unanswered
    if (app.scene() == "Game6") {
        EXPECT_EQ(app.text("textScores1"), "1");
        app.pressBack();
        EXPECT_EQ(app.scene(), "Home");
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, BackKey, ::testing::ValuesIn(backCases),
                         [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

// Two windows open: back closes the one opened later first, whichever comes first in the
// scene; the consent dialog stays above the first-launch window even when that opens later.
TEST(BackKeyStack, TheWindowOpenedLaterClosesFirst) {
    struct Case {
        const char* name;
        const char* firstControl;
        const char* first;
        const char* secondControl;
        const char* second;
        bool consentUnanswered;
    };
    for (const Case& c : {Case{"MenuThenSound", "ChooseGame5", "PlayersMenuWindow", "SoundMenu", "soundPanel", false},
                          {"SoundThenMenu", "SoundMenu", "soundPanel", "ChooseGame5", "PlayersMenuWindow", false},
                          {"WarningThenSound", "ShowWarning", "panelWarningWindow", "SoundMenu", "soundPanel", false},
                          {"ConsentAboveTheFirstLaunchWindow", nullptr, "panelToShowWindow", "ShowFirstMessage",
                           "panelGDPR", true}}) {
        SCOPED_TRACE(c.name);
        HeadlessApp app;
        app.store.setInt("FirstLaunch", 1);
        if (!c.consentUnanswered) app.store.setInt("GDPR", 1);
        app.open();
        if (c.firstControl) app.tap(c.firstControl);
        app.tap(c.secondControl);
        ASSERT_TRUE(app.shown(c.first));
        ASSERT_TRUE(app.shown(c.second));
        // The page reads each window's place on the stack to give the focus to the top one.
        EXPECT_EQ(app.attribute(c.first, "data-layer"), "1");
        EXPECT_EQ(app.attribute(c.second, "data-layer"), "2");
        app.pressBack();
        EXPECT_TRUE(app.hidden(c.second));
        EXPECT_TRUE(app.shown(c.first));
        EXPECT_EQ(app.attribute(c.second, "data-layer"), "0");
        EXPECT_EQ(app.attribute(c.first, "data-layer"), "1");
        app.pressBack();
        EXPECT_TRUE(app.hidden(c.first));
        EXPECT_FALSE(app.backKeyTrap.catching);
    }
}

// A tile's description gives way to a window opened over it, whichever: it never stays under
// it, and back then closes that window and leaves the key to the system.
TEST(BackKeyStack, ADescriptionGivesWayToAWindowOpenedOverIt) {
    for (const char* control : {"ChooseGame5", "ShowWarning", "SoundMenu"}) {
        SCOPED_TRACE(control);
        HeadlessApp app;
        app.returningUser();
        app.open();
        pointAt(app, "ChooseGame8");
        ASSERT_TRUE(app.shown("popupDescription"));
        app.tap(control);
        EXPECT_TRUE(app.hidden("popupDescription"));
        ASSERT_EQ(app.engine().windows().open().size(), 1u);
        app.pressBack();
        EXPECT_TRUE(app.engine().windows().empty());
        EXPECT_FALSE(app.backKeyTrap.catching);
    }
}

// A window open when the scene changes leaves the stack with it: the game's sound panel is
// gone from the home screen, and back there leaves the key to the system.
TEST(BackKeyStack, AWindowDestroyedByASceneChangeLeavesTheStack) {
    HeadlessApp app;
    app.returningUser();
    app.store.setInt("Tutorial6", 1);
    launchScoredGame(app);
    app.tap("SoundMenu");
    ASSERT_EQ(app.engine().windows().open().size(), 1u);
    app.tap("GoHome");
    ASSERT_EQ(app.scene(), "Home");
    EXPECT_TRUE(app.engine().windows().empty());
    EXPECT_FALSE(app.backKeyTrap.catching);
    app.tap("SoundMenu");
    ASSERT_EQ(app.engine().windows().open().size(), 1u);
    EXPECT_EQ(&app.engine().windows().open().front()->object(), app.engine().world().find("soundPanel"));
    app.pressBack();
    EXPECT_TRUE(app.hidden("soundPanel"));
    EXPECT_TRUE(app.engine().windows().empty());
}
