/*
 * Plays the theme and letter game frame by frame, from the spin of the arrow to the score. A tap
 * on StartRotation draws a target, the needle turns towards it and stops, and after a wait the
 * challenge window, the answers and the countdown appear together; a win then scores the player
 * the arrow designates. Most of this runs on the real scene through ThemeLetterGame, where launch
 * must come before a component is looked up. Designation instead builds a small board of its own,
 * to place markers at exact distances from the arrow's tip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../engine/FrameClock.h"
#include "../engine/SceneObject.h"
#include "../engine/World.h"
#include "../games/Timer.h"
#include "../games/themeletter/AiguilleController.h"
#include "../games/themeletter/GageController.h"
#include "../games/themeletter/PlayerManagerGame2.h"
#include "../games/themeletter/TourManagerGame2.h"
#include "../platform/headless/HeadlessApp.h"
#include "../players/ScoreManager.h"
#include "../texts/Texts.h"

namespace {

// Game 2 launched from its tile by players named Alice, Blice, Clice...
struct ThemeLetterGame : ::testing::Test {
    HeadlessApp app;

    // Stored before launch opens the app, so that the tutorial does not cover the game.
    void SetUp() override {
        app.returningUser();
        app.store.setInt("Tutorial2", 1);
    }
    // Can be called several times in a test: each call opens the app again and goes through the
    // home screen with the new settings.
    void launch(int players, int language = 0) {
        app.store.setInt("Language", language);
        app.open();
        app.tap("ChooseGame2");
        app.slide("slider", static_cast<float>(players));
        for (int player = 1; player <= players; ++player)
            app.type(std::to_string(player), std::string(1, static_cast<char>('A' + player - 1)) + "lice");
        app.tap("Launch");
        app.step(2);
        // A fatal failure leaves launch only, not the test that called it.
        ASSERT_EQ(app.scene(), "Game2");
    }
    template <class T>
    T& component() {
        // Looked up on each call, so a test that launches again gets the component of the game now
        // running.
        return *app.engine().world().findComponent<T>();
    }
    float needle() { return component<AiguilleController>().aiguille->rotation(); }
    // Spins with that target and steps until the needle has been still for a second; the
    // number of frames on which it turned, the tap's frame included.
    int spin(int target) {
        // The target is scripted before the tap because the tap is what draws it.
        app.random.script({target});
        float before = needle();
        app.tap("StartRotation");
        // The tap can already turn the needle, so its movement is counted before the loop takes
        // its first step.
        int turning = needle() != before ? 1 : 0;
        // Any movement sets the count of still frames back to 0, so the loop ends only after a
        // full second without one. The tests that look for the challenge right after a spin rely
        // on that second covering the wait.
        for (int still = 0; still < FrameClock::framesPerSecond;) {
            before = needle();
            app.step();
            if (needle() != before) {
                ++turning;
                still = 0;
            } else {
                ++still;
            }
        }
        return turning;
    }
};

}  // namespace

TEST_F(ThemeLetterGame, BeforeTheFirstSpinNothingTurnsAndNoChallengeShows) {
    launch(4);
    // Three seconds go by, so a spin or a challenge that started by itself would show.
    app.step(3 * FrameClock::framesPerSecond);
    EXPECT_EQ(needle(), 0.0f);
    EXPECT_TRUE(app.hidden("panelGageWindow"));
    EXPECT_TRUE(app.hidden("buttonYes"));
    EXPECT_TRUE(app.hidden("buttonNo"));
    EXPECT_EQ(app.text("nameOfActualPlayer"), "Alice");
}

TEST_F(ThemeLetterGame, ASpinTurnsOnAFixedNumberOfFramesWhateverTheOffsets) {
    struct Case {
        int target, frames;
    };
    for (const Case& c : {Case{500, 188}, {2079, 282}, {1234, 0}}) {
        SCOPED_TRACE(c.target);
        launch(3);
        const int frames = spin(c.target);
        // A 0 stands for no fixed count: that target is checked by the formula alone.
        if (c.frames) EXPECT_EQ(frames, c.frames);
        // The missing progress shrinks by a fixed share a frame and the spin ends once it is
        // within the stop distance: the count follows from the target alone.
        const double share = 1 - AiguilleController::turnRate * component<AiguilleController>().speed;
        // After n frames target * share^n is still missing, so n is the quotient of the two
        // logarithms, both negative. A target 4.16 times as large, 2079 against 500, needs only 94
        // frames more, 282 against 188.
        const int expected = static_cast<int>(std::ceil(std::log(AiguilleController::stopWithin / c.target) / std::log(share))) + 1;
        EXPECT_EQ(frames, expected);
    }
}

TEST_F(ThemeLetterGame, TheAnswersTheWindowAndTheCountdownComeTogetherAfterTheWait) {
    launch(4);
    app.random.script({700});
    app.tap("StartRotation");
    auto& needleController = component<AiguilleController>();
    while (needleController.started) app.step();
    // This frame was the last to turn the needle.
    const float stopped = needle();
    // The loop covers all frames of the wait but the last. For a wait of 60 frames, 59 show
    // nothing and the step after the loop is the 60th.
    const int wait = FrameClock::framesFor(AiguilleController::challengeDelay);
    for (int frame = 1; frame < wait; ++frame) {
        app.step();
        SCOPED_TRACE(frame);
        // These stop the test at the first frame where something comes too early, instead of
        // repeating the failure for the rest of the wait.
        ASSERT_TRUE(app.hidden("buttonYes"));
        ASSERT_TRUE(app.hidden("panelGageWindow"));
        ASSERT_FALSE(component<Timer>().counting());
        ASSERT_FALSE(component<ScoreManager>().aiguilleIsStopped);
    }
    app.step();
    EXPECT_TRUE(app.shown("buttonYes"));
    EXPECT_TRUE(app.shown("buttonNo"));
    EXPECT_TRUE(app.shown("panelGageWindow"));
    EXPECT_TRUE(component<Timer>().counting());
    EXPECT_TRUE(component<ScoreManager>().aiguilleIsStopped);
    EXPECT_NE(app.text("themeTexte"), "");
    EXPECT_NE(app.text("lettreTexte"), "");
    // The needle must not have moved between its stop and the challenge, or the arrow would point
    // elsewhere than where it stopped.
    EXPECT_EQ(needle(), stopped);
}

TEST_F(ThemeLetterGame, ASecondSpinRestartsTheProgressWithoutAJump) {
    launch(4);
    app.random.script({2000});
    app.tap("StartRotation");
    // Forty frames are well short of a stop for a target of 2000, so the second tap falls in the
    // middle of the turn.
    app.step(40);
    auto& controller = component<AiguilleController>();
    const float before = needle();
    const float progressBefore = controller.actualTime;
    app.random.script({600});
    app.tap("StartRotation");
    EXPECT_EQ(controller.randomDurationRotZ, 600.0f);
    // The progress starts over for the new target, while the angle checked below carries on from
    // where the needle was.
    EXPECT_LT(controller.actualTime, progressBefore);
    // One frame turns by a share of the new target, plus the quaternion's offset (at most 1).
    const float oneStep = AiguilleController::turnRate * controller.speed * controller.randomDurationRotZ + 1;
    EXPECT_LE(std::abs(needle() - before), oneStep);
    // The needle must go forward too: a jump back small enough to pass the limit above would fail
    // here.
    EXPECT_GT(needle(), before);
}

TEST_F(ThemeLetterGame, ASpinDuringTheWaitPutsTheChallengeOffUntilItStops) {
    launch(4);
    app.random.script({500});
    app.tap("StartRotation");
    while (component<AiguilleController>().started) app.step();
    // Part of the wait has gone by, so the first challenge is still pending when the second spin
    // begins.
    app.step(5);
    app.random.script({900});
    app.tap("StartRotation");
    // Counted from the second tap, this is longer than what was left of the first wait; a
    // challenge not put off would be showing by now.
    app.step(FrameClock::framesFor(AiguilleController::challengeDelay));
    EXPECT_TRUE(component<AiguilleController>().started);
    EXPECT_TRUE(app.hidden("panelGageWindow"));
    EXPECT_TRUE(app.hidden("buttonYes"));
}

TEST_F(ThemeLetterGame, TheNameFollowsTheArrowMarkedAsSuchOnlyWhileItTurns) {
    launch(4);
    // Reads the class on the page's element, where the mark is made, rather than a state of the
    // controller.
    const auto following = [this] {
        const SceneObject* name = app.engine().world().find("nameOfActualPlayer");
        return app.view.element(name->element())->classes.contains("following");
    };
    EXPECT_FALSE(following());
    app.random.script({900});
    app.tap("StartRotation");
    app.step();
    EXPECT_TRUE(following());
    while (component<AiguilleController>().started) app.step();
    // The mark is checked one frame after the stop.
    app.step();
    EXPECT_FALSE(following());
}

TEST_F(ThemeLetterGame, AWinScoresTheDesignatedPlayerOncePerStop) {
    const int players = 4;
    launch(players);
    spin(1500);
    ASSERT_TRUE(app.shown("panelGageWindow"));
    // The player whose place is nearest where the arrow points, places running clockwise from
    // the top.
    const float slice = 360.0f / players;
    // The first fmod can leave a negative angle, so a full turn is added before the second: -90
    // becomes 270. The result is in the range from 0 up to 360.
    const float pointing = std::fmod(std::fmod(needle(), 360.0f) + 360.0f, 360.0f);
    // With four players a slice is 90 degrees. At 300 the quotient 3.33 rounds to 3, player 4; at
    // 350 it rounds to 4, which the modulo brings back to player 1.
    const int designated = static_cast<int>(std::lround(pointing / slice)) % players + 1;
    EXPECT_EQ(component<TourManagerGame2>().actualPlayer, designated);
    EXPECT_EQ(app.text("nameOfActualPlayer"), std::string(1, static_cast<char>('A' + designated - 1)) + "lice");
    app.tap("buttonYes");
    EXPECT_EQ(app.text("scoresText" + std::to_string(designated)), "1");
    EXPECT_TRUE(app.hidden("panelGageWindow"));
    EXPECT_TRUE(app.hidden("buttonYes"));
    // Answering also ends the countdown, which would otherwise run on without a challenge.
    EXPECT_FALSE(component<Timer>().counting());
    // Without a new stop of the needle, a win counts for nothing.
    component<ScoreManager>().NextPlayer(true);
    EXPECT_EQ(app.text("scoresText" + std::to_string(designated)), "1");
}

TEST_F(ThemeLetterGame, ALossScoresNobodyAndTheNameFollowsTheArrowDuringASpin) {
    launch(8);
    app.random.script({2079});
    app.tap("StartRotation");
    std::set<std::string> named;
    // The name is collected after each frame, so every player the arrow passes is recorded; the
    // target is large enough to pass all eight.
    while (component<AiguilleController>().started) {
        app.step();
        named.insert(app.text("nameOfActualPlayer"));
    }
    EXPECT_EQ(named.size(), 8u);
    // The answers appear only after the wait, so the loss cannot be tapped before it.
    app.step(FrameClock::framesFor(AiguilleController::challengeDelay));
    app.tap("buttonNo");
    for (int player = 1; player <= 8; ++player) EXPECT_EQ(app.text("scoresText" + std::to_string(player)), "0");
    // A loss leaves the stop standing.
    EXPECT_TRUE(component<ScoreManager>().aiguilleIsStopped);
}

TEST_F(ThemeLetterGame, EachLetterStandsAsOftenAsItsWeight) {
    launch(2);
    auto& gage = component<GageController>();
    std::map<std::string, int> copies;
    for (int index = 0; index < static_cast<int>(GageController::alphabet.size()); ++index) {
        // ShowGage draws the letter's position first and the theme's second. Going through every
        // position once counts the copies of each letter exactly, without chance.
        app.random.script({index, 0});
        gage.ShowGage();
        app.step();
        ++copies[app.text("lettreTexte")];
    }
    std::map<std::string, int> weights;
    for (char letter = 'A'; letter <= 'Z'; ++letter) weights[std::string(1, letter)] = 1;
    for (const char* letter : {"A", "D", "E"}) weights[letter] = 3;
    for (const char* letter : {"B", "C", "I", "M", "N", "O", "R", "S", "U"}) weights[letter] = 2;
    // Comparing whole maps also catches a letter that is missing or one that should not be there.
    // The weights add up to 41: three letters at 3, nine at 2 and fourteen at 1.
    EXPECT_EQ(copies, weights);
}

TEST_F(ThemeLetterGame, OverManyDrawsALetterComesUpAsOftenAsItsWeight) {
    launch(2);
    auto& gage = component<GageController>();
    std::map<std::string, int> seen;
    // 41 is the sum of the weights, so a letter of weight 1 is expected about 400 times and one of
    // weight 3 about 1200 times.
    const int draws = 41 * 400;
    for (int draw = 0; draw < draws; ++draw) {
        gage.ShowGage();
        app.step();
        ++seen[app.text("lettreTexte")];
    }
    const double ratio = static_cast<double>(seen["A"]) / seen["F"];
    // A has weight 3 and F weight 1, so the ratio should be near 3; the limits leave a fifth on
    // either side for chance.
    EXPECT_GT(ratio, 2.4);
    EXPECT_LT(ratio, 3.6);
    EXPECT_EQ(seen.size(), 26u);
}

TEST_F(ThemeLetterGame, ThemesFollowTheStoredLanguage) {
    struct Case {
        const char* name;
        int language;
        bool english;
    };
    // A stored value that is neither 0 nor 1 must fall back to French.
    for (const Case& c : {Case{"French", 0, false}, {"English", 1, true}, {"another value", 7, false}}) {
        SCOPED_TRACE(c.name);
        launch(2, c.language);
        auto& gage = component<GageController>();
        ASSERT_EQ(gage.themes.size(), GageController::themeTexts.size());
        for (std::size_t i = 0; i < gage.themes.size(); ++i) {
            const Text key = GageController::themeTexts[i];
            EXPECT_EQ(gage.themes[i], c.english ? Texts::english(key) : Texts::french(key));
        }
        // The last position is drawn for the theme, which also checks that the draw reaches the
        // end of the list.
        app.random.script({0, static_cast<int>(gage.themes.size()) - 1});
        gage.ShowGage();
        app.step();
        EXPECT_EQ(app.text("themeTexte"), gage.themes.back());
    }
}

TEST_F(ThemeLetterGame, TheBoardShowsTheCircleAndBlockOfThePlayerCount) {
    for (int players : {2, 5, 8}) {
        SCOPED_TRACE(players);
        launch(players);
        auto& board = component<PlayerManagerGame2>();
        // The arrays start at two players: 2 gives entry 0, 5 gives 3 and 8 gives 6.
        const auto entry = static_cast<std::size_t>(players - 2);
        EXPECT_EQ(board.GetBlockOfPlayer(), board.blocksNamePlayer[entry]);
        // Only the block for this count may show; one left over from an earlier launch would fail
        // here.
        for (int count = 2; count <= 8; ++count) {
            const std::string block = "blockPlayers" + std::to_string(count);
            EXPECT_TRUE(count == players ? app.shown(block) : app.hidden(block)) << block;
        }
        const auto* circle = app.view.element(app.view.findByName("circle"));
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ(circle->attributes.at("src"), board.circles[entry]);
        EXPECT_EQ(board.circles[entry], "img/board" + std::to_string(players) + ".svg");
    }
}

// The designation on a board built for the case: the tip at the origin and objects around it.
struct Designation : ::testing::Test {
    struct Place {
        std::string name;
        Vec2 at;
        // A vector of the type being defined is allowed as a member since C++17, which lets places
        // nest to any depth.
        std::vector<Place> under;
    };
    std::unique_ptr<HeadlessApp> app;
    // Belongs to the app's world and is set while the scene is built, so it is valid only until
    // the next build replaces the app.
    TourManagerGame2* tour = nullptr;

    void build(int players, std::vector<Place> places) {
        SceneRegistry scenes;
        // The places are captured by value, so the scene's builder holds its own copy.
        scenes.add("Board", {{}, [this, places](SceneObject& root) {
                                 SceneObject& logic = root.createChild("logic");
                                 auto& board = logic.addComponent<PlayerManagerGame2>();
                                 tour = &logic.addComponent<TourManagerGame2>();
                                 tour->boutDeLaFleche = &root.createChild("tip");
                                 // Seven blocks, for 2 to 8 players, all get the same places, so a
                                 // case reads the same whichever block the player count selects.
                                 for (std::size_t i = 0; i < 7; ++i) {
                                     SceneObject& block = root.createChild("blockP" + std::to_string(i + 2));
                                     block.holdOwnNames();
                                     board.blocksNamePlayer[i] = &block;
                                     // The function calls itself for nested places, which is why
                                     // it is a std::function captured by reference and not a plain
                                     // lambda.
                                     std::function<void(SceneObject&, const std::vector<Place>&)> add =
                                         [&add](SceneObject& parent, const std::vector<Place>& list) {
                                             for (const Place& place : list) {
                                                 SceneObject& object = parent.createChild(place.name);
                                                 object.setPosition(place.at);
                                                 add(object, place.under);
                                             }
                                         };
                                     add(block, places);
                                 }
                             }});
        app = std::make_unique<HeadlessApp>(std::move(scenes));
        // The player count is stored before the scene opens, since the designation checked right
        // after build depends on it.
        app->store.setInt("NumberOfPlayers", players);
        app->open("Board");
    }
};

TEST_F(Designation, TiesGoToTheEarlierMarkerAndObjectsWithAPAreNeverDesignated) {
    struct Case {
        const char* name;
        std::vector<Place> places;
        int designated;
    };
    // In the first case markers 2 and 1 both lie 10 from the tip, and 2 wins as it is met first,
    // not for its number. In the third, labelP is nearer the tip than either marker, but only its
    // marker counts: 2 at 40 beats 1 at 50.
    const std::vector<Case> cases{
        {"a tie goes to the marker met first", {{"2", {0, 10}, {}}, {"1", {10, 0}, {}}, {"3", {0, 30}, {}}}, 2},
        {"the nearest object has a P", {{"namePlayer", {0, 0}, {}}, {"3", {0, 20}, {}}, {"2", {0, 25}, {}}}, 3},
        {"an object with a P under a marker is left out, its marker is not",
         {{"2", {0, 40}, {{"labelP", {0, -38}, {}}}}, {"1", {0, 50}, {}}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(3, c.places);
        EXPECT_EQ(tour->actualPlayer, c.designated);
    }
}

TEST_F(Designation, TwoAndEightPlayersUseTheFirstAndLastBlocks) {
    for (const auto& [players, entry] : {std::pair{2, 0u}, {8, 6u}}) {
        SCOPED_TRACE(players);
        build(players, {{"1", {0, 5}, {}}});
        // The block's name and its entry in the board's array are checked separately, so a shift
        // by one at either end of the range shows.
        EXPECT_EQ(tour->blockActif->name(), "blockP" + std::to_string(players));
        EXPECT_EQ(app->engine().world().findComponent<PlayerManagerGame2>()->blocksNamePlayer[entry], tour->blockActif);
    }
}

TEST_F(ThemeLetterGame, TheBackKeyClosesTheChallengeFirstAndThenGoesHome) {
    launch(3);
    spin(800);
    ASSERT_TRUE(app.shown("panelGageWindow"));
    // The first back key is used up by the open window, so the scene stays; with no window open,
    // the later one leaves the game.
    app.pressBack();
    EXPECT_TRUE(app.hidden("panelGageWindow"));
    EXPECT_EQ(app.scene(), "Game2");
    // The next spin puts the unanswered answers away until the arrow stops again.
    app.random.script({600});
    app.tap("StartRotation");
    EXPECT_TRUE(app.hidden("buttonYes"));
    app.pressBack();
    // The change of scene takes effect over the next frames, not in the key press itself.
    app.step(2);
    EXPECT_EQ(app.scene(), "Home");
}
