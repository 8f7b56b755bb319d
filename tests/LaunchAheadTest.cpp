#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../engine/FrameClock.h"
#include "../platform/headless/HeadlessApp.h"
#include "../scenes/GameRegistry.h"
#include "LifecycleProbe.h"

namespace {

// A home scene and two games, each game with one packaged file and a probe.
struct LaunchAhead : ::testing::Test {
    std::vector<std::string> journal;
    HeadlessApp app{scenes()};
    Engine& engine = app.engine();

    SceneRegistry scenes() {
        SceneRegistry registry;
        registry.add("Home", {{}, [this](SceneObject& root) { root.createChild("home").addComponent<Probe>(journal, "home"); }});
        for (std::string game : {"B", "C"})
            registry.add(game, {{game + ".txt"}, [this, game](SceneObject& root) {
                                    root.createChild("part" + game).addComponent<Probe>(journal, game);
                                }});
        return registry;
    }

    void SetUp() override {
        app.fetcher.files = {{"B.txt", "b"}, {"C.txt", "c"}};
        app.open();
        journal.clear();
    }

    const SceneObject* ahead() { return engine.world().sceneAhead(); }
};

}  // namespace

TEST_F(LaunchAhead, TheSceneIsBuiltOutOfSightAndStartsOnlyInTheFrameItsLoadShowsIt) {
    engine.scenes().prepare("B");
    engine.step();
    EXPECT_EQ(ahead(), nullptr) << "built in the frame that asked";
    engine.step();
    ASSERT_NE(ahead(), nullptr);
    EXPECT_EQ(ahead()->name(), "B");
    app.step(2);
    // Made, but neither started nor stepped, not on the page and not found by name.
    EXPECT_EQ(journal, (std::vector<std::string>{"home.update", "home.update", "B.awake", "home.update", "home.update"}));
    EXPECT_EQ(app.view.findByName("partB"), 0u);
    EXPECT_EQ(engine.world().find("partB"), nullptr);
    EXPECT_EQ(engine.world().findComponent<Probe>()->tag, "home");

    journal.clear();
    engine.scenes().load("B");
    engine.step();
    EXPECT_EQ(engine.scenes().currentScene(), "B");
    EXPECT_EQ(ahead(), nullptr);
    // Not built again: its start runs before its first drawing, and the home goes.
    EXPECT_EQ(journal, (std::vector<std::string>{"home.update", "B.start", "home.destroy"}));
    EXPECT_TRUE(app.view.isShown(app.view.findByName("partB")));
    EXPECT_EQ(app.view.findByName("home"), 0u);
}

TEST_F(LaunchAhead, AnotherChoiceOrAnotherLoadDropsTheSceneBuiltAheadUnstarted) {
    engine.scenes().prepare("B");
    app.step(2);
    engine.scenes().prepare("B");  // the same game again keeps it
    engine.step();
    EXPECT_EQ(ahead()->name(), "B");

    journal.clear();
    engine.scenes().prepare("C");
    app.step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"home.update", "B.destroy", "home.update", "C.awake"}));
    ASSERT_NE(ahead(), nullptr);
    EXPECT_EQ(ahead()->name(), "C");

    journal.clear();
    engine.scenes().load("B");
    engine.step();
    EXPECT_EQ(engine.scenes().currentScene(), "B");
    EXPECT_EQ(ahead(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"home.update", "B.awake", "B.start", "C.destroy", "home.destroy"}));
}

TEST_F(LaunchAhead, ALaunchBeforeTheFilesArriveBuildsTheSceneOnceTheyDoAndBackLetsItBeBuiltAhead) {
    app.fetcher.hold = true;
    engine.scenes().prepare("B");
    app.step(3);
    EXPECT_EQ(ahead(), nullptr) << "built before its files arrived";

    // A launch that waits for the files, called off by the back key: the files still arrive,
    // and the scene is built ahead for the next launch, which opens it in its own frame.
    engine.scenes().loadAsync("B");
    engine.step();
    engine.scenes().cancelBackgroundLoad();
    app.fetcher.advance(1.0);
    engine.step();
    EXPECT_EQ(engine.scenes().currentScene(), "Home");
    ASSERT_NE(ahead(), nullptr);
    const auto load = engine.scenes().loadAsync("B");
    engine.step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(engine.scenes().currentScene(), "B");

    // A launch still waiting when the files come opens the scene as it is built.
    journal.clear();
    engine.scenes().prepare("C");
    engine.scenes().loadAsync("C");
    engine.step();
    app.fetcher.advance(1.0);
    engine.step();
    EXPECT_EQ(engine.scenes().currentScene(), "C");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "C.awake"), 1);
    EXPECT_EQ(ahead(), nullptr);
}

TEST(LaunchAheadApp, TheChosenGameWaitsOutOfSightUntilLaunchAndTheOtherChoiceReplacesIt) {
    HeadlessApp app;
    // The pictures too: a scene is built ahead once every one of its files is here.
    for (int game : {5, 6}) app.fetcher.files[gameEntry(game).picture()] = "picture";
    app.returningUser();
    app.open();
    app.tap("ChooseGame5");
    app.step(2);
    const SceneObject* ahead = app.engine().world().sceneAhead();
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->name(), "Game5");
    // Nothing of it on the page, and its start has not run: the tutorial of a first visit
    // is still unseen.
    EXPECT_EQ(app.view.findByName("textAdverbe"), 0u);
    EXPECT_FALSE(app.store.hasKey("Tutorial5"));

    app.tap("PlayersMenuClose");
    app.tap("ChooseGame6");
    app.step(2);
    ahead = app.engine().world().sceneAhead();
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->name(), "Game6");
    EXPECT_FALSE(app.store.hasKey("Tutorial6"));

    app.tap("Launch");
    EXPECT_EQ(app.scene(), "Game6");
    EXPECT_TRUE(app.store.hasKey("Tutorial6"));
    EXPECT_TRUE(app.shown("panelTutorialWindow"));
    EXPECT_FALSE(app.text("textPersonnage").empty());
    EXPECT_EQ(app.view.findByName("ChooseGame6"), 0u);
}

TEST(LaunchAheadApp, HalfASecondIntoAGameTheHomeScreenWaitsOutOfSightAndGoingHomeOnlyShowsIt) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "the back key" : "the game's home control");
        HeadlessApp app;
        app.returningUser();
        app.store.setInt("Tutorial5", 1);  // no tutorial window for the back key to close first
        app.open();
        app.tap("ChooseGame5");
        app.tap("Launch");
        ASSERT_EQ(app.scene(), "Game5");
        app.step(FrameClock::framesPerSecond);
        const SceneObject* ahead = app.engine().world().sceneAhead();
        ASSERT_NE(ahead, nullptr);
        EXPECT_EQ(ahead->name(), "Home");
        EXPECT_EQ(app.view.findByName("ChooseGame5"), 0u);

        if (byBackKey) {
            app.pressBack();
        } else {
            app.tap("GoHome");
        }
        EXPECT_EQ(app.scene(), "Home");
        EXPECT_EQ(&app.engine().world().sceneRoot(), ahead);
        EXPECT_TRUE(app.shown("ChooseGame5"));
        EXPECT_TRUE(app.hidden("PlayersMenuWindow"));
        EXPECT_EQ(app.view.findByName("textAdverbe"), 0u);
        // The home screen works as one built at once: the next game launches from it.
        app.tap("ChooseGame6");
        app.tap("Launch");
        EXPECT_EQ(app.scene(), "Game6");
    }
}
