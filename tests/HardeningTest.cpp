#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/Utf8.h"
#include "../engine/World.h"
#include "../engine/widgets/Button.h"
#include "../engine/widgets/InputField.h"
#include "../games/DrawPile.h"
#include "../platform/headless/HeadlessApp.h"

namespace {

// A component that notes whether its start step had run when one of its operations was called.
struct StartWatcher : Component {
    void start() override { started = true; }
    void use() { calls.push_back(started); }
    bool started = false;
    std::vector<bool> calls;
};

struct LaunchedGame : ::testing::Test {
    HeadlessApp app;
    void SetUp() override {
        app.fetcher.files["img/game5.webp"] = "<svg/>";
        app.returningUser();
    }
    void openMenu(std::initializer_list<const char*> names) {
        app.open();
        app.tap("ChooseGame5");
        int field = 1;
        for (const char* name : names) app.type(std::to_string(field++), name);
    }
};

}  // namespace

TEST(EventsBeforeStart, AnEventOnAnObjectShownByTheEventBeforeItReachesAStartedComponent) {
    StartWatcher* watcher = nullptr;
    SceneRegistry scenes;
    scenes.add("A", {{}, [&watcher](SceneObject& root) {
                         SceneObject& panel = root.createChild("panel");
                         watcher = &panel.addComponent<StartWatcher>();
                         panel.createChild("Use").addComponent<InputField>().onValueChanged(
                             [&watcher](InputField&) { watcher->use(); });
                         panel.setActive(false);
                         root.createChild("Open").addComponent<Button>().onClick([&panel] { panel.setActive(true); });
                     }});
    HeadlessApp app(std::move(scenes));
    app.open("A");
    // Typing into a field that the tap before it revealed, within the same frame.
    app.engine().post({app.view.findByName("Open"), EventType::Tap, ""});
    app.engine().post({app.view.findByName("Use"), EventType::Input, "x"});
    app.step();
    EXPECT_EQ(watcher->calls, std::vector<bool>{true});
}

// The second touch of a double touch, 40 to 120 ms after the first, never acts on the control
// the first one revealed in the same spot; a tap once the control has settled does. So does a
// tap the page held while the module started: the player saw the control when touching it
// (the page's own players menu), even though the module shows it only now.
TEST(TapGuard, AControlThatHasJustAppearedIgnoresTapsForAMoment) {
    struct Case {
        const char* name;
        std::uint64_t afterFrames;
        bool acts;
        bool held = false;
    };
    // 60 frames a second: 40, 80 and 120 ms, then the guard's own length.
    for (const Case& c : {Case{"40 ms", 2, false}, {"80 ms", 5, false}, {"120 ms", 7, false},
                          {"settled", World::tapGuardFrames, true}, {"same frame", 0, false},
                          {"held by the page, same frame", 0, true, true}}) {
        SCOPED_TRACE(c.name);
        int uses = 0;
        SceneRegistry scenes;
        scenes.add("A", {{}, [&uses](SceneObject& root) {
                             SceneObject& panel = root.createChild("panel");
                             panel.createChild("Use").addComponent<Button>().onClick([&uses] { ++uses; });
                             panel.setActive(false);
                             root.createChild("Open").addComponent<Button>().onClick([&panel] { panel.setActive(true); });
                         }});
        HeadlessApp app(std::move(scenes));
        app.open("A");
        app.engine().post({app.view.findByName("Open"), EventType::Tap, ""});
        if (c.afterFrames > 0) app.step(static_cast<int>(c.afterFrames));
        app.engine().post({app.view.findByName("Use"), EventType::Tap, "", c.held});
        app.step();
        EXPECT_EQ(uses, c.acts ? 1 : 0);
    }
}

// "Compris !" closes the first-launch window over a tile: the touch that follows at once lands
// on the uncovered tile and is ignored, so the players menu does not open by surprise.
TEST(TapGuard, WhatAClosingWindowUncoversIgnoresTapsForAMoment) {
    HeadlessApp app;
    app.store.setInt("GDPR", 1);  // consent answered; the first-launch window still to dismiss
    app.open();
    ASSERT_TRUE(app.shown("panelToShowWindow"));
    app.tap("FirstOpeningDone");
    ASSERT_TRUE(app.hidden("panelToShowWindow"));
    app.engine().post({app.view.findByName("ChooseGame5"), EventType::Tap, ""});
    app.step();
    EXPECT_TRUE(app.hidden("PlayersMenuWindow"));
    app.tap("ChooseGame5");
    EXPECT_TRUE(app.shown("PlayersMenuWindow"));
}

TEST_F(LaunchedGame, ATapInTheGamesFirstFrameFindsItStartedAndItsFirstDrawComplete) {
    app.store.setInt("Language", 1);
    openMenu({"Alice", "Bob"});
    app.tap("Launch");
    while (app.scene() != "Game5") app.step();
    // The first frame drawn already shows the state after the start steps.
    EXPECT_EQ(app.text("textNamePlayer"), "Alice");
    EXPECT_FALSE(app.text("textAdverbe").empty());
    EXPECT_TRUE(app.shown("titleEN"));
    EXPECT_TRUE(app.hidden("titleFR"));
    // The second tap of a double tap on Launch lands on the next-player control, which has
    // just appeared: it is ignored, and the game stays on player 1's turn.
    const std::string card = app.text("textAdverbe");
    app.engine().post({app.view.findByName("NextPlayer"), EventType::Tap, ""});
    app.step();
    EXPECT_EQ(app.text("textNamePlayer"), "Alice");
    EXPECT_EQ(app.text("textAdverbe"), card);
    app.tap("NextPlayer");
    EXPECT_EQ(app.text("textNamePlayer"), "Bob");
    EXPECT_FALSE(app.text("textAdverbe").empty());
}

TEST(DrawPileFaults, APileNeverFilledGivesAnEmptyEntryAndASpentOneRefillsBeforeDrawing) {
    ScriptedRandom random;
    DrawPile<std::string> never(5);
    EXPECT_EQ(never.Draw(random), "");
    DrawPile<std::string> spent(0);
    spent.Fill(std::vector<std::string>{"a"});
    EXPECT_EQ(spent.Take(random), "a");
    EXPECT_EQ(spent.Take(random), "a");
}

TEST(DamagedLanguage, AnyCodeButEnglishShowsTheFrenchSetAndIsKeptAsStored) {
    for (int code : {2, 9, -1, 0}) {
        HeadlessApp app;
        app.store.setInt("Language", code);
        app.open();
        EXPECT_TRUE(app.shown("title5FR")) << code;
        EXPECT_TRUE(app.hidden("title5EN")) << code;
        EXPECT_TRUE(app.view.element(app.view.findByName("SetFrench"))->classes.count("selected")) << code;
        EXPECT_EQ(app.store.getInt("Language"), code);
    }
}

TEST(StoredText, IllFormedTextComesBackWithOneReplacementPerBadPart) {
    struct Case {
        std::string stored, read;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    for (const Case& c : {Case{"a\xED\xA0\x80" "b", "a" + fffd + "b"},   // lone high surrogate
                          Case{"\xED\xB0\x80", fffd},                      // lone low surrogate
                          Case{"x\xC3", "x" + fffd},                       // cut short
                          Case{"\xC0\xAF", fffd + fffd},                   // overlong
                          Case{"Chloé 🎉", "Chloé 🎉"},
                          Case{std::string("a\0b", 3), std::string("a\0b", 3)}}) {
        EXPECT_EQ(Utf8::wellFormed(c.stored), c.read);
        HeadlessApp app;
        app.store.setRaw("Player1", "s:" + c.stored);
        app.open();
        app.tap("ChooseGame5");
        EXPECT_EQ(app.value("1"), c.read);
    }
}

TEST_F(LaunchedGame, ANameWithANulIsStoredAndShownWhole) {
    const std::string name("a\0b", 3);
    openMenu({});
    app.type("1", name);
    EXPECT_EQ(app.store.getString("Player1"), name);
    app.tap("Launch");
    app.step(2);
    EXPECT_EQ(app.text("textNamePlayer"), name);
}

TEST_F(LaunchedGame, ASliderMovedAsTheMenuClosesShowsTheCountTheMenuKept) {
    openMenu({});
    app.slide("slider", 4);
    app.step(static_cast<int>(World::tapGuardFrames));
    // The slider's event comes after the close in the same frame: the menu refuses it.
    app.engine().post({app.view.findByName("PlayersMenuClose"), EventType::Tap, ""});
    app.engine().post({app.view.findByName("slider"), EventType::Input, "6"});
    app.view.setValue(app.view.findByName("slider"), "6");
    app.step();
    app.tap("ChooseGame5");
    EXPECT_EQ(app.value("slider"), "4");
    EXPECT_EQ(app.text("textJoueurs"), "4 joueurs");
    EXPECT_EQ(app.store.getInt("NumberOfPlayers"), 4);
    EXPECT_TRUE(app.shown("4"));
    EXPECT_TRUE(app.hidden("5"));
}

TEST_F(LaunchedGame, BackDuringALaunchCallsItOffThenClosesTheMenuOnePressAtATime) {
    app.fetcher.hold = true;
    openMenu({"Alice", "Bob"});
    EXPECT_TRUE(app.backKeyTrap.catching);  // an open window keeps back in the app
    app.tap("Launch");
    ASSERT_TRUE(app.shown("loadingWindows"));
    app.pressBack();
    EXPECT_TRUE(app.hidden("loadingWindows"));
    EXPECT_TRUE(app.shown("PlayersMenuWindow"));
    EXPECT_TRUE(app.backKeyTrap.catching);
    app.fetcher.advance(1.0);
    app.step(2);
    EXPECT_EQ(app.scene(), "Home");  // the load called off never opens
    app.pressBack();
    EXPECT_TRUE(app.hidden("PlayersMenuWindow"));
    EXPECT_FALSE(app.backKeyTrap.catching);  // back on the bare home screen leaves the app
    // A new launch after that goes through.
    app.tap("ChooseGame5");
    app.tap("Launch");
    app.fetcher.advance(1.0);
    app.step(2);
    EXPECT_EQ(app.scene(), "Game5");
    EXPECT_TRUE(app.backKeyTrap.catching);
}
