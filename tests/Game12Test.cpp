/*
 * Plays the definition game through its screen and checks votes, scores, dealt rounds, modes and
 * refills. The launch helper prepares the store and the lists, goes from the home tile to the game
 * and returns its controller, which the tests then read or call directly. A tap on an option casts
 * the current voter's vote, the hand-over panel passes the phone on, and the last vote brings the
 * result with the control for the next round. Text changed by a direct call to the controller is
 * read after a frame has been stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "../content/ContentFiles.h"
#include "../games/vote/VoteLists.h"
#include "../engine/World.h"
#include "../engine/widgets/Label.h"
#include "../games/GameContent.h"
#include "../games/vote/Game12Controller.h"
#include "../platform/headless/HeadlessApp.h"
#include "../texts/Texts.h"

namespace {

std::vector<std::string> source(const ListInfo& list) { return readList(list).entries; }

// The definition game launched from its home tile by players named Alice, Blice, Clice...; without
// its lists if asked.
Game12Controller& launch(HeadlessApp& app, int players, int language = 0, bool withLists = true) {
    // Missing lists, language and the tutorial already seen are all set before the app opens, so
    // that the game starts with them in place.
    if (!withLists)
        for (const ListInfo& list : {Lists::motsFR, Lists::definitionsFR, Lists::motsEN, Lists::definitionsEN})
            app.fetcher.files.erase(list.file());
    app.returningUser();
    app.store.setInt("Language", language);
    app.store.setInt("Tutorial12", 1);
    app.open();
    app.tap("ChooseGame12");
    // The slider sets the number of players before their names are typed. Names follow the
    // alphabet: player 3 gives 'A' + 2, hence "Clice".
    app.slide("slider", static_cast<float>(players));
    for (int player = 1; player <= players; ++player)
        app.type(std::to_string(player), std::string(1, static_cast<char>('A' + player - 1)) + "lice");
    app.tap("Launch");
    app.step(2);
    // A fatal ASSERT cannot stand in a function that returns a value, so a wrong scene is only
    // recorded here.
    EXPECT_EQ(app.scene(), "Game12");
    return *app.engine().world().findComponent<Game12Controller>();
}

// Slots count from 0 in the controller but from 1 in the object names: slot 0 is "buttonOption1".
std::string option(int slot) { return "buttonOption" + std::to_string(slot + 1); }

constexpr Colour white{1, 1, 1, 1};
// Channels are bytes over 255, so green is about 0.92 and blue about 0.016.
constexpr Colour yellow{255 / 255.0f, 235 / 255.0f, 4 / 255.0f, 1};

// An option's colour as the rules give it, and the role the page shows it by.
void expectOption(const HeadlessApp& app, const Label& text, Colour colour, ColourRole role) {
    // The label's colour and the page's class are checked apart, as one can change without the
    // other. The loop also makes sure that the class of the other role is gone, not just that the
    // expected one is there.
    EXPECT_EQ(text.colour(), colour);
    for (ColourRole each : {ColourRole::answer, ColourRole::rightAnswer})
        EXPECT_EQ(app.hasClass(text.object().name(), colourRoleClass(each)), each == role) << colourRoleClass(each);
}

}  // namespace

TEST(Game12, ThreeVotersPassThePhoneTwiceAndEachRightVoteScoresOnePoint) {
    HeadlessApp app;
    Game12Controller& game = launch(app, 3);
    // The right slot is read from the round that was dealt, so nothing needs scripting. The wrong
    // one is its neighbour, wrapping to slot 0 when the right one is last.
    const int right = game.randomPosCorrectWord;
    const int wrong = (right + 1) % Game12Controller::slots;
    EXPECT_EQ(app.text("namePlayer1"), "Alice");
    EXPECT_TRUE(app.hidden("panelPlayerWindow"));
    EXPECT_TRUE(app.hidden("buttonNext"));

    // Alice and Clice find it, Blice does not; the phone changes hands after the first two votes.
    const struct {
        int slot;
        const char* next;
        bool handOver;
    } votes[] = {{right, "Blice", true}, {wrong, "Clice", true}, {right, "Alice", false}};
    for (const auto& vote : votes) {
        SCOPED_TRACE(vote.next);
        app.tap(option(vote.slot));
        // After the third vote no panel opens, yet the next name has already gone round to Alice,
        // ready for the following round.
        EXPECT_EQ(app.shown("panelPlayerWindow"), vote.handOver);
        EXPECT_EQ(app.text("namePlayer2"), vote.next);
        if (vote.handOver) {
            // Nothing on the screen behind the panel tells what was chosen.
            for (int slot = 0; slot < Game12Controller::slots; ++slot) EXPECT_TRUE(app.hidden("correctOption" + std::to_string(slot + 1)));
            app.tap("ReadyToVote");
            EXPECT_TRUE(app.hidden("panelPlayerWindow"));
            // The voting screen's own name is checked only once the panel is closed; until then
            // namePlayer2 carries the next name.
            EXPECT_EQ(app.text("namePlayer1"), vote.next);
        }
    }

    // The result: the right option in yellow, by the right answer's role, and marked; the
    // others white, by an answer's role, and unmarked.
    for (int slot = 0; slot < Game12Controller::slots; ++slot) {
        SCOPED_TRACE(slot);
        const bool isRight = slot == right;
        expectOption(app, *game.motsText[static_cast<std::size_t>(slot)], isRight ? yellow : white,
                     isRight ? ColourRole::rightAnswer : ColourRole::answer);
        EXPECT_EQ(app.shown("correctOption" + std::to_string(slot + 1)), isRight);
        if (!isRight) EXPECT_TRUE(app.hidden("correctOption" + std::to_string(slot + 1)));
    }
    EXPECT_EQ(app.text("textScores1"), "1");
    EXPECT_EQ(app.text("textScores2"), "0");
    EXPECT_EQ(app.text("textScores3"), "1");
    EXPECT_EQ(app.text("textPlayers3"), "Clice");
    // With three players, the score rows from 4 to 8 must be put away rather than left showing.
    for (int n = 4; n <= 8; ++n) {
        EXPECT_TRUE(app.hidden("textScores" + std::to_string(n))) << n;
        EXPECT_TRUE(app.hidden("textPlayers" + std::to_string(n))) << n;
    }
    EXPECT_TRUE(app.hidden("namePlayer1"));
    EXPECT_TRUE(app.shown("buttonNext"));

    // A tap on an option under the result records nothing and moves no voter.
    const auto votesCast = game.votes;
    app.tap(option(wrong));
    // Calling Voter directly skips the button, so the refusal has to hold in the controller itself
    // and not only in what can be tapped.
    game.Voter(wrong);
    EXPECT_EQ(game.actualPlayer, 1);
    EXPECT_EQ(game.votes, votesCast);
    EXPECT_EQ(app.text("textScores1"), "1");
    EXPECT_TRUE(app.hidden("panelPlayerWindow"));

    // The next round starts again with Alice, white options and the next control put away.
    app.tap("buttonNext");
    EXPECT_TRUE(app.hidden("buttonNext"));
    EXPECT_EQ(app.text("namePlayer1"), "Alice");
    EXPECT_TRUE(app.shown("namePlayer1"));
    for (Label* text : game.motsText) expectOption(app, *text, white, ColourRole::answer);
    // The right slot is read again because the new round has dealt its own; the value kept in
    // "right" belongs to the round before.
    app.tap(option(game.randomPosCorrectWord));
    EXPECT_EQ(app.text("namePlayer2"), "Blice");
    EXPECT_TRUE(app.shown("panelPlayerWindow"));
}

TEST(Game12, EachRoundPairsTheClueWithItsAnswerAndNoDecoyEqualsTheAnswer) {
    struct Case {
        const char* name;
        int language;
        bool findDefinition;
        ListInfo words, definitions;
    };
    const Case cases[] = {
        {"French, find the word", 0, false, Lists::motsFR, Lists::definitionsFR},
        {"French, find the definition", 0, true, Lists::motsFR, Lists::definitionsFR},
        {"English, find the word", 1, false, Lists::motsEN, Lists::definitionsEN},
        {"English, find the definition", 1, true, Lists::motsEN, Lists::definitionsEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessApp app;
        Game12Controller& game = launch(app, 2, c.language);
        const auto words = source(c.words);
        const auto definitions = source(c.definitions);
        // A word and its definition share the same position in their two lists, so an index found
        // in one must be valid in the other.
        ASSERT_EQ(words.size(), definitions.size());
        if (c.findDefinition) app.tap("buttonPutVrai");
        // The clue comes from the list opposite to the one the options are taken from.
        const auto& clues = c.findDefinition ? words : definitions;
        const auto& answers = c.findDefinition ? definitions : words;
        for (int round = 0; round < 60; ++round) {
            // Deals directly, without votes, so that sixty rounds need no hand-overs.
            game.GenerateCorrectWordAndDefIndex();
            app.step();
            const std::string clue = app.text("definitionText");
            const auto at = std::find(clues.begin(), clues.end(), clue);
            ASSERT_NE(at, clues.end()) << clue;
            const std::string& answer = answers[static_cast<std::size_t>(at - clues.begin())];
            for (int slot = 0; slot < Game12Controller::slots; ++slot) {
                const std::string shown = app.text("motsText" + std::to_string(slot + 1));
                EXPECT_NE(std::find(answers.begin(), answers.end(), shown), answers.end()) << shown;
                // Checks both ways at once: the right slot must show the answer, and a decoy with
                // the same text as the answer fails even if it came from another pair.
                EXPECT_EQ(shown == answer, slot == game.randomPosCorrectWord) << shown;
            }
        }
    }
}

TEST(Game12, AModeChosenBeforeAnyVoteDealsAtOnceAndOneChosenLaterWaitsForTheNextRound) {
    HeadlessApp app;
    Game12Controller& game = launch(app, 2);
    const auto words = source(Lists::motsFR);
    // Tells the mode the round was dealt in from its clue alone: a word as clue means that the
    // definition is to be found.
    auto clueIsWord = [&] { return std::find(words.begin(), words.end(), app.text("definitionText")) != words.end(); };
    // The mode control on screen names the mode chosen, whether it waits for the next round, and
    // what a tap switches to.
    auto expectControl = [&](bool findDefinition, bool waits) {
        // The control shown is the one that leads to the other mode, so finding the definition
        // shows PutFalse.
        const std::string shown = findDefinition ? "PutFalse" : "PutVrai";
        EXPECT_TRUE(app.shown("button" + shown));
        EXPECT_TRUE(app.hidden(findDefinition ? "buttonPutVrai" : "buttonPutFalse"));
        EXPECT_EQ(app.text("mode" + shown + "FR"),
                  Texts::french(findDefinition ? Text::game12_mode_definition : Text::game12_mode_word));
        EXPECT_EQ(app.text("caption" + shown + "FR"),
                  Texts::french(findDefinition ? Text::game12_switch_to_word : Text::game12_switch_to_definition));
        EXPECT_EQ(app.shown("nextRound" + shown), waits);
        if (!waits) EXPECT_TRUE(app.hidden("nextRound" + shown));
    };
    // The game starts in the mode where the clue is a definition and the word is to be found.
    EXPECT_FALSE(clueIsWord());
    expectControl(false, false);

    app.tap("buttonPutVrai");
    EXPECT_TRUE(clueIsWord());
    expectControl(true, false);

    // One vote of two is cast, so the round is under way and a change of mode can no longer
    // replace its clue.
    app.tap(option(0));
    app.tap("ReadyToVote");
    const std::string clue = app.text("definitionText");
    app.tap("buttonPutFalse");
    // Same clue and same voter: the choice must not disturb the round in play.
    EXPECT_EQ(app.text("definitionText"), clue);
    EXPECT_EQ(game.actualPlayer, 2);
    expectControl(false, true);
    // Back to the round's own mode: nothing waits.
    app.tap("buttonPutVrai");
    expectControl(true, false);
    app.tap("buttonPutFalse");
    // The second vote ends the round. The chosen mode still waits under the result, and takes
    // effect only when the next control deals.
    app.tap(option(0));
    expectControl(false, true);
    app.tap("buttonNext");
    EXPECT_FALSE(clueIsWord());
    expectControl(false, false);
}

TEST(Game12, BothListsAreRefilledTogetherTheFrameAfterFewerThanTenPairsAreLeft) {
    for (const auto& [language, list] : {std::pair{0, Lists::motsFR}, std::pair{1, Lists::motsEN}}) {
        SCOPED_TRACE(list.name);
        HeadlessApp app;
        Game12Controller& game = launch(app, 2, language);
        const std::size_t full = source(list).size();
        // Each round uses up one pair. With 100 pairs and a fewestPairs of 10, 91 rounds would
        // leave 9, the first count that is too low.
        const std::size_t rounds = full - (Game12Controller::fewestPairs - 1);
        // The round dealt at start is the first.
        for (std::size_t round = 2; round <= rounds; ++round) game.GenerateCorrectWordAndDefIndex();
        // No frame has passed during the direct calls, so the pile is low but not refilled yet:
        // the refill belongs to the frame, not to the deal.
        EXPECT_EQ(game.pairs().working().size(), Game12Controller::fewestPairs - 1);
        EXPECT_EQ(std::count(app.log.lines.begin(), app.log.lines.end(), "Reset"), 0);
        app.step();
        EXPECT_EQ(game.pairs().working().size(), full);
        // One "Reset" line for the words and definitions together.
        EXPECT_EQ(std::count(app.log.lines.begin(), app.log.lines.end(), "Reset"), 1);
        // Every word is back with its own definition, in the lists' order.
        const auto words = source(list);
        const auto definitions = source(language == 1 ? Lists::definitionsEN : Lists::definitionsFR);
        for (std::size_t i = 0; i < full; ++i) {
            EXPECT_EQ(game.pairs().working()[i].first, words[i]);
            EXPECT_EQ(game.pairs().working()[i].second, definitions[i]);
        }
        app.step();
        // A further frame must not refill a pile that is already full.
        EXPECT_EQ(std::count(app.log.lines.begin(), app.log.lines.end(), "Reset"), 1);
    }
}

TEST(Game12, WithoutItsListsTheGameSaysSoAndTakesNoVote) {
    HeadlessApp app;
    Game12Controller& game = launch(app, 3, 0, false);
    EXPECT_EQ(app.text("definitionText"), GameContent::missingMessage(app.store));
    app.tap(option(0));
    EXPECT_EQ(game.actualPlayer, 1);
    EXPECT_TRUE(app.hidden("panelPlayerWindow"));
    // Without lists there is nothing to refill from, so frames going by must not log a "Reset"
    // each time although too few pairs are left.
    app.step(3);
    EXPECT_EQ(std::count(app.log.lines.begin(), app.log.lines.end(), "Reset"), 0);
}

// The caption above the clue says what the clue is, in the game's own words, for each mode.
TEST(Game12, TheClueCaptionSaysWhatTheClueIsInEachModeAndLanguage) {
    struct Case {
        int language;
        bool findDefinition;
        const char* caption;  // as the game's texts give it
        ListInfo clues;       // where the clue comes from
    };
    for (const Case& c : {Case{0, true, "Que veut dire ce mot\u202F?", Lists::motsFR},
                          {0, false, "Quel mot a cette définition\u202F?", Lists::definitionsFR},
                          {1, true, "What does this word mean?", Lists::motsEN},
                          {1, false, "Which word means this?", Lists::definitionsEN}}) {
        SCOPED_TRACE(c.caption);
        HeadlessApp app;
        Game12Controller& game = launch(app, 2, c.language);
        // The mode is set without its control, and the deal that follows makes it count for the
        // round on screen.
        game.SetModeGame(c.findDefinition);
        game.GenerateCorrectWordAndDefIndex();
        app.step();
        EXPECT_EQ(app.text("textClueCaption"), c.caption);
        // A right caption over the wrong kind of clue would still mislead the players, so the clue
        // is looked up in the list it should come from.
        const auto clues = source(c.clues);
        EXPECT_NE(std::find(clues.begin(), clues.end(), app.text("definitionText")), clues.end()) << app.text("definitionText");
    }
}
