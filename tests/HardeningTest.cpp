#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/Utf8.h"
#include "../engine/widgets/Button.h"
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

// Taps queued one after another inside one frame, as a quick double tap delivers them.
void tapInOneFrame(HeadlessApp& app, std::initializer_list<const char*> names) {
    for (const char* name : names) app.engine().post({app.view.findByName(name), EventType::Tap, ""});
    app.step();
}

struct LaunchedGame : ::testing::Test {
    HeadlessApp app;
    void SetUp() override {
        app.fetcher.files["img/game5.svg"] = "<svg/>";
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
                         panel.createChild("Use").addComponent<Button>().onClick([&watcher] { watcher->use(); });
                         panel.setActive(false);
                         root.createChild("Open").addComponent<Button>().onClick([&panel] { panel.setActive(true); });
                     }});
    HeadlessApp app(std::move(scenes));
    app.open("A");
    tapInOneFrame(app, {"Open", "Use"});
    EXPECT_EQ(watcher->calls, std::vector<bool>{true});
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
    // The second tap of a double tap on Launch lands on the next-player control.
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
