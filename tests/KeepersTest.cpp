/*
 * Runs the turn and score keepers inside a small scene in a headless app, without any real game
 * around them. A test first calls open, which stores the player count and names, builds the scene
 * and leaves pointers to the requested keepers in the fixture. It then calls the keepers directly,
 * as a game's buttons would, and reads their fields at once, stepping a frame before it checks the
 * score colours. PlayerManager keeps turns, rounds and scores by itself, while ScoreManager has to
 * find the current player in another component, here mostly PlayersSimpleManager. Players are
 * numbered from 1, but scores and labels are indexed from 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "../engine/widgets/Label.h"
#include "../games/characters/Game6Controller.h"
#include "../platform/headless/HeadlessApp.h"
#include "../players/IndividualScoreManager.h"
#include "../players/PlayerManager.h"
#include "../players/PlayersSimpleManager.h"
#include "../players/ScoreManager.h"

namespace {

// One object carrying the keepers a test asks for, with eight score labels and eight names.
struct Keepers : ::testing::Test {
    // Each keeper pointer stays null unless open was asked for that keeper, so a test may use only
    // those it requested.
    PlayerManager* manager = nullptr;
    ScoreManager* score = nullptr;
    PlayersSimpleManager* simple = nullptr;
    IndividualScoreManager* individual = nullptr;
    Label* name = nullptr;
    Label* round = nullptr;
    std::array<Label*, 8> labels{};
    // Created in open, since the scene must be registered before the app is built. The raw
    // pointers above lead into this app's scene and are good only while it lives.
    std::unique_ptr<HeadlessApp> app;

    void open(int players, bool withManager, bool withScore, bool withSimple, bool withIndividual = false) {
        SceneRegistry scenes;
        // The flags are captured by value because the app keeps this builder after open has
        // returned; the pointers it finds are written to the fixture through this.
        scenes.add("Keepers", {{}, [=, this](SceneObject& root) {
                                   SceneObject& logic = root.createChild("logic");
                                   for (int i = 0; i < 8; ++i)
                                       labels[static_cast<std::size_t>(i)] =
                                           &root.createChild("score" + std::to_string(i + 1)).addComponent<Label>("0");
                                   name = &root.createChild("name").addComponent<Label>();
                                   round = &root.createChild("round").addComponent<Label>();
                                   if (withSimple) simple = &logic.addComponent<PlayersSimpleManager>();
                                   if (withManager) {
                                       manager = &logic.addComponent<PlayerManager>();
                                       manager->scoresText = labels;
                                       manager->nameOfActualPlayer = name;
                                       manager->toursText = round;
                                   }
                                   if (withScore) {
                                       score = &logic.addComponent<ScoreManager>();
                                       score->scoresText = labels;
                                   }
                                   if (withIndividual) {
                                       individual = &logic.addComponent<IndividualScoreManager>();
                                       for (int i = 0; i < 8; ++i)
                                           individual->textPlayers[static_cast<std::size_t>(i)] =
                                               &root.createChild("player" + std::to_string(i + 1));
                                       // textPlayers holds scene objects, not labels, so each
                                       // needs its own Label for a name to be written to.
                                       for (SceneObject* object : individual->textPlayers) object->addComponent<Label>();
                                   }
                               }});
        app = std::make_unique<HeadlessApp>(std::move(scenes));
        // The store is filled before the scene opens, so the keepers find the count and names when
        // they start. Eight names are stored whatever the count, so a blank label past the count
        // shows that the count was respected, not that a name was lacking.
        app->store.setInt("NumberOfPlayers", players);
        for (int player = 1; player <= 8; ++player) app->store.setString("Player" + std::to_string(player), "P" + std::to_string(player));
        app->open("Keepers");
    }

    // The current player's score shows by the current player's role, the others' by the other
    // players' role, on the page as drawn.
    void expectRoles(int current, int players) const {
        for (int i = 0; i < players; ++i) {
            SCOPED_TRACE(i + 1);
            const ColourRole role = i + 1 == current ? ColourRole::currentPlayer : ColourRole::otherPlayer;
            const std::string name = "score" + std::to_string(i + 1);
            EXPECT_EQ(labels[static_cast<std::size_t>(i)]->colourRole(), role);
            // Both role classes are checked on each label, so a class left over from the previous
            // turn fails as surely as a missing one.
            for (ColourRole each : {ColourRole::currentPlayer, ColourRole::otherPlayer})
                EXPECT_EQ(app->hasClass(name, colourRoleClass(each)), each == role) << colourRoleClass(each);
        }
    }
};

}  // namespace

TEST_F(Keepers, PlayerManagerCountsRoundsAndGivesTheWinToThePlayerWhoseTurnEnds) {
    open(3, true, false, false);
    EXPECT_EQ(round->text(), "Tour\u00a0: 1");  // a no-break space before ":", as French typography has it
    EXPECT_EQ(name->text(), "P1");
    EXPECT_EQ(app->log.lines, (std::vector<std::string>{"P1", "P2", "P3"}));
    // With three players, index 3 is the first label without a player, and it must be hidden.
    EXPECT_FALSE(labels[3]->object().activeSelf());
    expectRoles(1, 3);
    struct Turn {
        bool win;
        int player, roundAfter;
        std::array<int, 3> scores;
    };
    // Each row gives the win passed in, then the state expected after the call. Play starts at
    // player 1; two lost turns lead to player 3, whose win makes the scores 0, 0, 1 and wraps to
    // player 1 in round 2. Player 1's win then gives 1, 0, 1 and the turn passes to player 2.
    for (const Turn& t : {Turn{false, 2, 1, {0, 0, 0}}, {false, 3, 1, {0, 0, 0}}, {true, 1, 2, {0, 0, 1}}, {true, 2, 2, {1, 0, 1}}}) {
        manager->NextPlayer(t.win);
        EXPECT_EQ(manager->actualPlayer, t.player);
        EXPECT_EQ(manager->compteurTour, t.roundAfter);
        EXPECT_EQ(name->text(), "P" + std::to_string(t.player));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(manager->scores[static_cast<std::size_t>(i)], t.scores[static_cast<std::size_t>(i)]);
    }
    // The name and the counters were checked straight after each call; the round text, score
    // labels and colours are read after a frame has run.
    app->step();
    EXPECT_EQ(round->text(), "Tour\u00a0: 2");
    EXPECT_EQ(labels[0]->text(), "1");
    EXPECT_EQ(labels[1]->colour(), manager->colorScoreActualPlayer);
    EXPECT_EQ(labels[0]->colour(), manager->colorScoreOtherPlayers);
    expectRoles(2, 3);
}

TEST_F(Keepers, ScoreManagerAwardsWinsOnlyOnceTheNeedleStoppedWhenAsked) {
    open(2, false, true, true);
    score->needConditionToAddScore = true;
    struct Step {
        bool needleStops, win;
        int points;
        bool stoppedAfter;
    };
    // The turn never moves here, so each point goes to player 1. A win counts only while the
    // stopped flag is up, and it lowers the flag: the second row scores, the third does not. A
    // loss leaves the flag up, so the win in the last row still scores without a new stop.
    for (const Step& s : {Step{false, true, 0, false}, {true, true, 1, false}, {false, true, 1, false},
                          {true, false, 1, true}, {false, true, 2, false}}) {
        if (s.needleStops) score->aiguilleIsStopped = true;
        score->NextPlayer(s.win);
        EXPECT_EQ(score->scores[0], s.points);
        EXPECT_EQ(score->aiguilleIsStopped, s.stoppedAfter);
    }
    // Without the condition both wins count although the needle has not stopped again, taking the
    // score from 2 to 4.
    score->needConditionToAddScore = false;
    score->NextPlayer(true);
    score->NextPlayer(true);
    EXPECT_EQ(score->scores[0], 4);
}

TEST_F(Keepers, ScoreManagerCreditsThePlayerWhoseTurnJustEndedInEitherCallOrder) {
    open(3, false, true, true);
    EXPECT_EQ(score->actualPlayerSeen(), 1);
    // The won button moves the turn first, then reports the win: player 1 still scores.
    simple->NextPlayer();
    score->NextPlayer(true);
    // This frame lets ScoreManager catch up with the turn. Until then it still credits player 1
    // although the rotation is already at 2; afterwards the next win belongs to player 2.
    app->step();
    // The other order: the win first, then the turn.
    score->NextPlayer(true);
    simple->NextPlayer();
    app->step();
    EXPECT_EQ(score->scores[0], 1);
    EXPECT_EQ(score->scores[1], 1);
    EXPECT_EQ(labels[2]->colour(), score->colorScoreActualPlayer);
    EXPECT_EQ(labels[0]->colour(), (Colour{1, 1, 1, 1}));
    expectRoles(3, 3);
}

TEST_F(Keepers, ScoreManagerWithoutASourceSaysSoAndNeverScoresPlayerZero) {
    open(2, false, true, false);
    EXPECT_EQ(score->actualPlayerSeen(), 0);
    score->NextPlayer(true);
    // The whole array is compared, so a point given to any slot by mistake fails, not just one for
    // the first player.
    EXPECT_EQ(score->scores, (std::array<int, 8>{}));
    EXPECT_EQ(app->log.lines.back(), "Can't find actual player variable");
}

TEST_F(Keepers, ScoreManagerTakesTheFirstSourceInItsFixedOrder) {
    open(4, false, true, true);
    auto& characters = score->object().addComponent<Game6Controller>();
    // The two sources hold different numbers, neither of them the starting player 1, so the value
    // seen after the frame tells which source was read.
    characters.actualPlayer = 3;
    simple->actualPlayer = 2;
    app->step();
    EXPECT_EQ(score->actualPlayerSeen(), 2);  // the simple rotation comes before the character game
}

TEST_F(Keepers, PlayersSimpleManagerAlternatesAndIndividualScoresNameTheFirstPlayers) {
    open(2, false, false, true, true);
    std::vector<int> turns;
    for (int i = 0; i < 4; ++i) {
        simple->NextPlayer();
        turns.push_back(simple->actualPlayer);
    }
    EXPECT_EQ(turns, (std::vector<int>{2, 1, 2, 1}));
    EXPECT_EQ(individual->textPlayers[1]->getComponent<Label>()->text(), "P2");
    EXPECT_FALSE(individual->textPlayers[2]->activeSelf());
    // "P3" is in the store, yet the third label stays empty because only two play.
    EXPECT_EQ(individual->textPlayers[2]->getComponent<Label>()->text(), "");
    individual->AddScore(2);  // no score labels: the score is kept, nothing else changes
    // Player 9 lies beyond the eight slots, so this call must leave player 2's single point as it
    // was.
    individual->AddScore(9);
    EXPECT_EQ(individual->scores[1], 1);
}
