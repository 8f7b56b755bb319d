/*
 * Plays three card games through the headless backend, tapping controls by name and comparing the
 * labels with the content lists read directly. Each game test launches its own app with a game
 * number, a player count and a language code. In the question and riddle games the launch already
 * makes the first draw, so their loops count from one and tap only from the second draw on. The
 * labels tell what a player sees, while the controllers are read for what the page does not show,
 * such as pile sizes. The last test needs no app and checks the lists themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../content/ContentFiles.h"
#include "../games/questions/QuestionsLists.h"
#include "../games/riddles/RiddlesLists.h"
#include "../games/series/SeriesLists.h"
#include "../engine/World.h"
#include "../games/questions/Game11Controller.h"
#include "../games/riddles/Game13Controller.h"
#include "../games/series/Game10Controller.h"
#include "../platform/headless/HeadlessApp.h"
#include "GameLaunch.h"
#include "texts/Texts.h"

// The question game (11), the riddles (13) and the rule series (10), played by name from
// their home tiles on the headless backend.

namespace {

// The entries of a list as the app reads them.
std::vector<std::string> entriesOf(const ListInfo& list) { return readList(list).entries; }


bool holds(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

struct Language {
    const char* name;
    int code;
};
constexpr Language languages[] = {{"French", 0}, {"English", 1}};

}  // namespace

// Plays one whole cycle of the pile per language. The set of prompts seen proves that none comes
// twice, and the working pile must shrink by one at each draw until the last one brings every
// entry back.
TEST(QuestionGame, PromptsComeFromTheLanguageWithoutRepeatsUntilTheRefill) {
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        HeadlessApp app;
        launch(app, 11, 3, language.code);
        const ListInfo& info = language.code == 1 ? Lists::questionsEN : Lists::questionsFR;
        const std::vector<std::string> list = entriesOf(info);
        auto& game = controller<Game11Controller>(app);
        // The refill comes when the pile is down to the threshold, so a cycle is shorter than the
        // list: with 154 French entries and the refill at draw 151, as the refill rules table has
        // it, the threshold is 3.
        const std::size_t cycle = list.size() - game.questions().threshold();
        std::set<std::string> shown;
        for (std::size_t draw = 1; draw <= cycle; ++draw) {
            if (draw > 1) app.tap(draw % 2 ? "buttonGagne" : "buttonPerdu");
            const std::string prompt = app.text("textQuestion");
            EXPECT_TRUE(holds(list, prompt)) << prompt;
            EXPECT_TRUE(shown.insert(prompt).second) << "shown twice: " << prompt;
            // The last draw of the cycle refills the pile to the whole list.
            EXPECT_EQ(game.questions().working().size(), draw < cycle ? list.size() - draw : list.size());
        }
        EXPECT_EQ(game.questions().working(), list);
    }
}

// A tap scores the player whose name was showing and then passes the turn, so after Alice scores,
// Blice misses and Clice scores, the totals are 1, 0 and 1 and the turn is back with Alice.
TEST(QuestionGame, TurnsGoRoundAndAnAnsweredPromptScoresThePlayerWhoseTurnEnded) {
    HeadlessApp app;
    launch(app, 11, 3, 0);
    EXPECT_EQ(app.text("textNamePlayer"), "Alice");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(app.text("textPlayers" + std::to_string(i)), std::string(1, 'A' + i - 1) + "lice");
    for (int i = 4; i <= 8; ++i) EXPECT_TRUE(app.hidden("scoresText" + std::to_string(i)));

    std::string prompt = app.text("textQuestion");
    app.tap("buttonGagne");  // Alice answered
    EXPECT_EQ(app.text("textNamePlayer"), "Blice");
    EXPECT_NE(app.text("textQuestion"), prompt);
    app.tap("buttonPerdu");  // Blice did not
    app.tap("buttonGagne");  // Clice answered
    EXPECT_EQ(app.text("textNamePlayer"), "Alice");
    EXPECT_EQ(app.text("scoresText1"), "1");
    EXPECT_EQ(app.text("scoresText2"), "0");
    EXPECT_EQ(app.text("scoresText3"), "1");

    // A renamed player shows at the next frame.
    app.store.setString("Player1", "Alicia");
    app.step();
    EXPECT_EQ(app.text("textNamePlayer"), "Alicia");
}

// Follows each riddle to its answer over a whole cycle, the refill and five draws more, since a
// refill that put riddles and answers out of step would show only afterwards.
TEST(RiddleGame, TheAnswerLoadedIsTheRiddlesOwnAcrossTheRefill) {
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        HeadlessApp app;
        launch(app, 13, 2, language.code);
        const bool english = language.code == 1;
        const std::vector<std::string> riddles = entriesOf(english ? Lists::devinettesEN : Lists::devinettesFR);
        const std::vector<std::string> answers = entriesOf(english ? Lists::reponsesEN : Lists::reponsesFR);
        ASSERT_EQ(riddles.size(), answers.size());
        std::map<std::string, std::string> answerOf;
        for (std::size_t i = 0; i < riddles.size(); ++i) answerOf[riddles[i]] = answers[i];

        auto& game = controller<Game13Controller>(app);
        const std::size_t cycle = riddles.size() - game.questions().threshold();
        std::set<std::string> shown;
        // The whole first cycle, the refill and a few riddles of the next.
        for (std::size_t draw = 1; draw <= cycle + 5; ++draw) {
            if (draw > 1) app.tap("ShowRandomQuestion");
            const std::string riddle = app.text("questionText");
            ASSERT_TRUE(answerOf.count(riddle)) << riddle;
            if (draw <= cycle) EXPECT_TRUE(shown.insert(riddle).second) << "shown twice: " << riddle;
            EXPECT_TRUE(app.hidden("reponseText"));
            app.tap("ShowAnswer");
            EXPECT_TRUE(app.shown("reponseText"));
            EXPECT_EQ(app.text("reponseText"), answerOf[riddle]) << riddle;
            // With 105 French riddles and a cycle of 102, draw 101 leaves 4, draw 102 refills to
            // 105 and draw 103 leaves 104.
            const std::size_t expected = draw < cycle ? riddles.size() - draw : riddles.size() - (draw - cycle);
            EXPECT_EQ(game.questions().working().size(), expected) << "draw " << draw;
        }
        for (const auto& [riddle, answer] : game.questions().working()) EXPECT_EQ(answer, answerOf[riddle]);
    }
}

// The answer must be opened first, as a label that was hidden all along would pass the later check
// without the next draw hiding anything.
TEST(RiddleGame, TheNextRiddleHidesTheAnswerShown) {
    HeadlessApp app;
    launch(app, 13, 2, 1);
    EXPECT_TRUE(app.hidden("reponseText"));
    app.tap("ShowAnswer");
    ASSERT_TRUE(app.shown("reponseText"));
    const std::string riddle = app.text("questionText");
    app.tap("ShowRandomQuestion");
    EXPECT_TRUE(app.hidden("reponseText"));
    EXPECT_NE(app.text("questionText"), riddle);
}

// A rule is one label made of a condition followed directly by an action, except in slot 2, which
// shows a whole special rule. The test takes each label apart again and collects the parts to see
// that none serves twice in one game.
TEST(RuleSeries, SlotTwoHoldsASpecialRuleAndTheOthersAConditionAndAnActionNeverRepeated) {
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        const bool english = language.code == 1;
        // Several visits, so the draws land on different entries.
        for (unsigned seed = 1; seed <= 6; ++seed) {
            HeadlessApp app;
            // Seeded before launch, so that the draws made while the game opens depend on the seed
            // too.
            app.random.seed(seed);
            launch(app, 10, 4, language.code);
            const auto conditions = entriesOf(english ? Lists::nombresEN : Lists::nombresFR);
            const auto actions = entriesOf(english ? Lists::reglesSerieEN : Lists::reglesSerieFR);
            const auto specials = entriesOf(english ? Lists::reglesSpecialsEN : Lists::reglesSpecialsFR);
            auto& game = controller<Game10Controller>(app);

            // On opening, the first rule only.
            EXPECT_TRUE(app.shown("reglesText1"));
            for (const char* slot : {"reglesText2", "reglesText3", "reglesText4"}) EXPECT_TRUE(app.hidden(slot));
            for (int press = 1; press <= 3; ++press) app.tap("NextSeries");

            std::set<std::string> usedConditions, usedActions;
            for (int slot = 1; slot <= 4; ++slot) {
                const std::string name = "reglesText" + std::to_string(slot);
                EXPECT_TRUE(app.shown(name));
                const std::string rule = app.text(name);
                if (slot == 2) {
                    EXPECT_TRUE(holds(specials, rule)) << rule;
                    continue;
                }
                // Counts the ways to cut the rule into a listed condition and a listed action.
                // Zero means an unknown part; two would mean that one condition begins another and
                // both remainders are actions, so the parts used could not be told.
                int splits = 0;
                for (const std::string& condition : conditions)
                    if (rule.starts_with(condition) && holds(actions, rule.substr(condition.size()))) {
                        ++splits;
                        EXPECT_TRUE(usedConditions.insert(condition).second) << "condition twice: " << condition;
                        EXPECT_TRUE(usedActions.insert(rule.substr(condition.size())).second) << "action twice: " << rule;
                    }
                EXPECT_EQ(splits, 1) << "not one condition and one action: " << rule;
            }
            // Slots 1, 3 and 4 each take one condition and one action out of their piles, while
            // the pile of special rules keeps its full size.
            EXPECT_EQ(game.nombres().size(), conditions.size() - 3);
            EXPECT_EQ(game.regles().size(), actions.size() - 3);
            EXPECT_EQ(game.reglesSpecials().size(), specials.size());

            // The fifth series and later change nothing.
            std::vector<std::string> before;
            for (int slot = 1; slot <= 4; ++slot) before.push_back(app.text("reglesText" + std::to_string(slot)));
            app.tap("NextSeries");
            app.tap("NextSeries");
            for (int slot = 1; slot <= 4; ++slot)
                EXPECT_EQ(app.text("reglesText" + std::to_string(slot)), before[static_cast<std::size_t>(slot - 1)]);
            // The counter goes on though no slot is left: 1 on opening, three presses to 4, two
            // more to 6.
            EXPECT_EQ(game.nbreRegleAfficher, 6);
        }
    }
}

TEST(RuleSeries, LivesStartAtThreeAndGoOnBelowZeroForTheRostersPlayersOnly) {
    HeadlessApp app;
    launch(app, 10, 3, 0);
    for (int player = 1; player <= 3; ++player) {
        const std::string n = std::to_string(player);
        EXPECT_EQ(app.text("textPlayers" + n), std::string(1, 'A' + player - 1) + "lice");
        EXPECT_EQ(app.text("textsScores" + n), "3");
        EXPECT_TRUE(app.shown("LostALife" + n));
    }
    for (int player = 4; player <= 8; ++player) {
        const std::string n = std::to_string(player);
        EXPECT_TRUE(app.hidden("textsScores" + n));
        EXPECT_TRUE(app.hidden("LostALife" + n));
        EXPECT_TRUE(app.hidden("textPlayers" + n));
    }
    // lifes counts from 0 while the controls count from 1, so index 1 belongs to LostALife2.
    const int start = controller<Game10Controller>(app).lifes[1];
    // From 3 lives the loop taps five times and the label goes 2, 1, 0, -1, -2, so nothing stops
    // the count at zero.
    for (int lost = 1; lost <= start + 2; ++lost) {
        app.tap("LostALife2");
        EXPECT_EQ(app.text("textsScores2"), std::to_string(start - lost));
    }
    EXPECT_EQ(app.text("textsScores1"), "3");
    EXPECT_EQ(app.text("textsScores3"), "3");
}

// One absent list is enough to replace the card, even if the game's other lists are there: the
// riddles lose only their answers and the series only its special rules, yet the riddle and the
// first rule give way to the message.
TEST(QuizGames, AMissingListSaysSoInsteadOfACard) {
    struct Case {
        int game;
        ListInfo missing;
        const char* card;
    };
    for (const Case& c : {Case{11, Lists::questionsFR, "textQuestion"}, {13, Lists::reponsesFR, "questionText"},
                          {10, Lists::reglesSpecialsFR, "reglesText1"}}) {
        SCOPED_TRACE(c.game);
        HeadlessApp app;
        app.fetcher.files.erase(c.missing.file());
        launch(app, c.game, 2, 0);
        EXPECT_EQ(app.text(c.card), Texts::french(Text::cards_missing));
        for (const char* control : {"buttonGagne", "ShowRandomQuestion", "ShowAnswer", "NextSeries"})
            if (app.shown(control)) app.tap(control);
        EXPECT_EQ(app.text(c.card), Texts::french(Text::cards_missing));
    }
}

// Pairing is by position alone, so an entry added to one list and not to the other would shift the
// partners after it. Equal counts catch that; keeping the same order in both lists is up to
// whoever edits them.
TEST(QuizContent, PairedListsStandEntryByEntry) {
    struct Pair {
        ListInfo first, second;
    };
    // A riddle and its answer; a French rule of the series and its English translation.
    for (const Pair& pair : {Pair{Lists::devinettesFR, Lists::reponsesFR}, {Lists::devinettesEN, Lists::reponsesEN},
                             {Lists::nombresFR, Lists::nombresEN}, {Lists::reglesSerieFR, Lists::reglesSerieEN},
                             {Lists::reglesSpecialsFR, Lists::reglesSpecialsEN}}) {
        SCOPED_TRACE(std::string(pair.first.name) + " / " + std::string(pair.second.name));
        const auto first = entriesOf(pair.first), second = entriesOf(pair.second);
        // Two lists that both came back empty would still have equal sizes.
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first.size(), second.size());
    }
    // A condition runs straight on into its action: it has no final sign of its own.
    for (const ListInfo& list : {Lists::nombresFR, Lists::nombresEN})
        for (const std::string& condition : entriesOf(list))
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(condition.back()))) << condition;
    // Exactly one action of each language asks a question.
    for (const ListInfo& list : {Lists::reglesSerieFR, Lists::reglesSerieEN}) {
        const auto actions = entriesOf(list);
        EXPECT_EQ(std::count_if(actions.begin(), actions.end(), [](const std::string& a) { return a.ends_with('?'); }), 1)
            << list.name;
    }
}
