#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "../content/ContentFiles.h"
#include "../games/adjectives/AdjectivesLists.h"
#include "../games/characters/CharactersLists.h"
#include "../games/jokes/JokesLists.h"
#include "../games/questions/QuestionsLists.h"
#include "../games/riddles/RiddlesLists.h"
#include "../games/shrink/ShrinkLists.h"
#include "../games/twowords/TwoWordsLists.h"
#include "../games/vote/VoteLists.h"
#include "../games/adjectives/Game5Controller.h"
#include "../games/characters/Game6Controller.h"
#include "../games/jokes/Game8Controller.h"
#include "../games/questions/Game11Controller.h"
#include "../games/riddles/Game13Controller.h"
#include "../games/shrink/Game9Controller.h"
#include "../games/twowords/Game14Controller.h"
#include "../games/vote/Game12Controller.h"
#include "GameLaunch.h"

// Each game's draw rule, with the figures the game's rules give, written out as they stand there
// (never read from the code): the list and its count, the draw that refills it, counting the one
// made at start, and what that refill writes to the log. Each game is played to that draw and
// one past it.
namespace {

struct RefillRule {
    int game;
    int language;
    ListInfo list;
    std::size_t entries;   // the list's count
    std::size_t refillAt;  // the draw (a step, a round) after which the whole list is back
    std::size_t perDraw;   // entries one draw takes
    bool nextFrame;        // the refill comes in the frame after the draw (game 12 tests every frame)
    const char* logged;    // the line the refill writes, or null
};

const RefillRule rules[] = {
    {5, 0, Lists::adjectifsFR, 44, 39, 1, false, nullptr},
    {5, 1, Lists::adjectifsEN, 43, 38, 1, false, nullptr},
    {6, 0, Lists::personnagesFR, 143, 138, 1, false, nullptr},
    {6, 1, Lists::personnagesEN, 144, 139, 1, false, nullptr},
    {8, 0, Lists::jokesFR, 295, 285, 1, false, nullptr},
    {8, 1, Lists::jokesEN, 292, 282, 1, false, nullptr},
    {9, 0, Lists::reglesFR, 71, 66, 1, false, nullptr},
    {9, 1, Lists::reglesEN, 70, 65, 1, false, nullptr},
    {14, 0, Lists::words_FR, 312, 147, 2, false, nullptr},
    {14, 1, Lists::words_EN, 297, 139, 2, false, nullptr},
    {11, 0, Lists::questionsFR, 154, 151, 1, false, nullptr},
    {11, 1, Lists::questionsEN, 153, 150, 1, false, nullptr},
    {13, 0, Lists::devinettesFR, 105, 102, 1, false, nullptr},
    {13, 1, Lists::devinettesEN, 113, 110, 1, false, nullptr},
    {12, 0, Lists::motsFR, 153, 144, 1, true, "Reset"},
    {12, 1, Lists::motsEN, 373, 364, 1, true, "Reset"},
};

// The game's next draw, as its players make it, and how many entries its pile still holds.
struct Player {
    std::function<void()> draw;
    std::function<std::size_t()> left;
};

Player player(HeadlessApp& app, int game) {
    switch (game) {
        case 5: return {[&app] { app.tap("NextPlayer"); }, [&app] { return controller<Game5Controller>(app).adjectifs().working().size(); }};
        case 6: return {[&app] { app.tap("NextPlayer"); }, [&app] { return controller<Game6Controller>(app).personnages().working().size(); }};
        case 8: return {[&app] { app.tap("GenerateJoke"); }, [&app] { return controller<Game8Controller>(app).jokes().working().size(); }};
        case 9: return {[&app] { app.tap("NextPlayer"); }, [&app] { return controller<Game9Controller>(app).regles().working().size(); }};
        case 11: return {[&app] { app.tap("buttonPerdu"); }, [&app] { return controller<Game11Controller>(app).questions().working().size(); }};
        case 13: return {[&app] { app.tap("ShowRandomQuestion"); }, [&app] { return controller<Game13Controller>(app).questions().working().size(); }};
        case 14: return {[&app] { app.tap("Generate2Words"); }, [&app] { return controller<Game14Controller>(app).wordUnused().size(); }};
        // A round of votes is many taps; the next-round control deals the next one the same way.
        case 12: return {[&app] { controller<Game12Controller>(app).GenerateCorrectWordAndDefIndex(); },
                         [&app] { return controller<Game12Controller>(app).pairs().working().size(); }};
    }
    ADD_FAILURE() << "no player for game " << game;
    return {};
}

long logged(const HeadlessApp& app, const char* line) {
    return line ? std::count(app.log.lines.begin(), app.log.lines.end(), line) : 0;
}

}  // namespace

TEST(RefillRules, EveryPileComesBackWholeAtItsOwnDrawAndNotBefore) {
    for (const RefillRule& rule : rules) {
        SCOPED_TRACE(std::string(rule.list.name));
        ASSERT_EQ(readList(rule.list).entries.size(), rule.entries);
        HeadlessApp app;
        launch(app, rule.game, 3, rule.language);
        const Player game = player(app, rule.game);
        // The draw at start is the first.
        for (std::size_t draw = 2; draw < rule.refillAt; ++draw) game.draw();
        if (rule.nextFrame) app.step();
        EXPECT_EQ(game.left(), rule.entries - rule.perDraw * (rule.refillAt - 1)) << "refilled before its draw";
        const long before = logged(app, rule.logged);

        game.draw();
        if (rule.nextFrame) {
            EXPECT_EQ(game.left(), rule.entries - rule.perDraw * rule.refillAt) << "refilled in the frame of the draw";
            app.step();
        }
        EXPECT_EQ(game.left(), rule.entries) << "not refilled at its draw";
        if (rule.logged) EXPECT_EQ(logged(app, rule.logged), before + 1) << rule.logged;

        game.draw();
        if (rule.nextFrame) app.step();
        EXPECT_EQ(game.left(), rule.entries - rule.perDraw);
        if (rule.logged) EXPECT_EQ(logged(app, rule.logged), before + 1) << "logged twice";
    }
}
