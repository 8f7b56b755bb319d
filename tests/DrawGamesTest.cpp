/*
 * Plays games 6, 7, 8, 9 and 14 in a HeadlessApp and checks what the page shows and what the
 * controllers hold. A test usually launches a game with a player count and a language (0 French, 1
 * English), then acts through taps, typed fields, posted events or direct controller calls, and
 * reads the texts back. The launch itself makes the first draw in the pile games, so the counting
 * loops there start at 2. Exact outcomes in game 7 depend on app.random, which must be scripted or
 * seeded before the draw it is meant to steer.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../content/ContentFiles.h"
#include "../games/characters/CharactersLists.h"
#include "../games/jokes/JokesLists.h"
#include "../games/secrets/SecretsLists.h"
#include "../games/shrink/ShrinkLists.h"
#include "../games/twowords/TwoWordsLists.h"
#include "../engine/World.h"
#include "../games/twowords/Game14Controller.h"
#include "../games/characters/Game6Controller.h"
#include "../games/secrets/Game7Controller.h"
#include "../games/jokes/Game8Controller.h"
#include "../games/shrink/Game9Controller.h"
#include "../platform/headless/HeadlessApp.h"
#include "GameLaunch.h"
#include "texts/Texts.h"

// Counts draws up to the one that refills the pile. With 100 entries and a threshold of 10, the
// cycle is 90: the launch draws one, the loop 88 more, which leaves 11. The 90th draw brings the
// pile down to the threshold, and it is seen full again straight afterwards.
TEST(DrawGame, PilesRefillAfterTheirCycle) {
    struct Case {
        int game, language;
        ListInfo list;
    };
    // Only the first element has to name Case: the list's element type is deduced from it, and the
    // plain braces after it convert to that type.
    for (const Case& c : {Case{8, 0, Lists::jokesFR}, {8, 1, Lists::jokesEN}, {6, 0, Lists::personnagesFR},
                          {6, 1, Lists::personnagesEN}, {9, 0, Lists::reglesFR}, {9, 1, Lists::reglesEN}}) {
        SCOPED_TRACE(std::string(c.list.name));
        HeadlessApp app;
        launch(app, c.game, 3, c.language);
        auto draw = [&] {
            if (c.game == 8) controller<Game8Controller>(app).GenerateJoke();
            if (c.game == 6) controller<Game6Controller>(app).GenerateAdverbe();
            if (c.game == 9) controller<Game9Controller>(app).GenerateRegles();
        };
        // The written return type keeps this a reference to the controller's own pile. With a
        // deduced type the lambda would return a copy of the whole pile at each call.
        auto pile = [&]() -> const DrawPile<std::string>& {
            if (c.game == 8) return controller<Game8Controller>(app).jokes();
            if (c.game == 6) return controller<Game6Controller>(app).personnages();
            return controller<Game9Controller>(app).regles();
        };
        // A cycle shows every entry but the threshold's worth; the draw at start counts.
        const std::size_t fullSize = readList(c.list).entries.size();
        const std::size_t cycle = fullSize - pile().threshold();
        for (std::size_t drawn = 2; drawn < cycle; ++drawn) draw();
        EXPECT_EQ(pile().working().size(), fullSize - cycle + 1);
        draw();
        EXPECT_EQ(pile().working().size(), fullSize);
    }
}

// With 100 words, steps is (100 - 19 + 1) / 2 = 41: 40 pairs leave 20 words, still above 19, and
// the 41st leaves 18 and triggers the refill. With 101 words it is again 41, from 21 words down to
// 19. The sums are unsigned and the loop must run at least once to set lastSize, so a list needs
// 22 words or more.
TEST(DrawGame, TwoWordsShowsTwoDifferentEntriesAndRefillsAfterItsCycle) {
    // The game refills once fewer than 20 words are left after a pair.
    const std::size_t threshold = 19;
    struct Case {
        int language;
        ListInfo list;
    };
    for (const Case& c : {Case{0, Lists::words_FR}, {1, Lists::words_EN}}) {
        SCOPED_TRACE(std::string(c.list.name));
        const std::size_t full = readList(c.list).entries.size();
        // Each step takes two words; the cycle ends at the first step that leaves the threshold or fewer.
        const std::size_t steps = (full - threshold + 1) / 2;
        HeadlessApp app;
        launch(app, 14, 2, c.language);
        auto& game = controller<Game14Controller>(app);
        EXPECT_NE(app.text("textTOP"), "");
        std::size_t lastSize = 0;
        for (std::size_t step = 2; step <= steps; ++step) {
            // The size is taken before the draw because the refill happens inside Generate2Words:
            // afterwards the pile is already full, and what the last pair left can only be worked
            // out as lastSize - 2.
            lastSize = game.wordUnused().size();
            game.Generate2Words();
        }
        EXPECT_EQ(lastSize - 2, full - 2 * steps);
        EXPECT_LE(lastSize - 2, threshold);
        EXPECT_GT(lastSize, threshold);
        EXPECT_EQ(game.wordUnused().size(), full);
        EXPECT_EQ(game.startList().size(), full);
        // The button takes its pair from the refilled pile, so exactly two words are gone and no
        // second refill follows.
        app.tap("Generate2Words");
        EXPECT_EQ(game.wordUnused().size(), full - 2);
    }
}

TEST(DrawGame, CharacterScoresGoToThePlayerTappedWhateverTheTurn) {
    HeadlessApp app;
    launch(app, 6, 2);
    EXPECT_EQ(app.text("textNamePlayer"), "Alice");
    EXPECT_TRUE(app.hidden("textPlayers3"));
    // Two quick taps on player 2's point, once the board has settled, count twice.
    app.step(static_cast<int>(World::tapGuardFrames));
    // Both taps are queued before the single step that handles them, so neither may be dropped as
    // a repeat of the other. The turn stays with Alice: scoring and passing the turn are separate
    // here.
    app.engine().post({app.view.findByName("buttonScores2"), EventType::Tap, ""});
    app.engine().post({app.view.findByName("buttonScores2"), EventType::Tap, ""});
    app.step();
    EXPECT_EQ(app.text("textScores2"), "2");
    EXPECT_EQ(app.text("textScores1"), "0");
    EXPECT_EQ(app.text("textNamePlayer"), "Alice");
    app.tap("NextPlayer");
    EXPECT_EQ(app.text("textNamePlayer"), "Blice");
    app.tap("NextPlayer");
    EXPECT_EQ(app.text("textNamePlayer"), "Alice");
}

TEST(DrawGame, JokesShowEveryPlayersEntryAndScoresSurviveTheLanguage) {
    HeadlessApp app;
    launch(app, 8, 8, 1);
    for (int player = 1; player <= 8; ++player) EXPECT_TRUE(app.shown("textPlayers" + std::to_string(player)));
    EXPECT_EQ(app.text("textPlayers8"), "Hlice");
    app.tap("buttonScores3");
    app.tap("buttonScores3");
    EXPECT_EQ(app.text("textScores3"), "2");
    EXPECT_TRUE(app.shown("titleEN"));
    EXPECT_NE(app.text("textJoke"), "");
}

// The set starts with the rule shown at launch and gains one for each of four turns. A rule seen
// twice would be stored once, so a size of 5 proves that all five differ. Four taps with four
// players also bring the turn back to Alice.
TEST(DrawGame, ShrinkTurnsGoRoundWithANewRuleEachTime) {
    HeadlessApp app;
    launch(app, 9, 4);
    std::set<std::string> rules{app.text("textRegle")};
    for (const char* expected : {"Blice", "Clice", "Dlice", "Alice"}) {
        app.tap("NextPlayer");
        EXPECT_EQ(app.text("textNamePlayer"), expected);
        rules.insert(app.text("textRegle"));
    }
    EXPECT_EQ(rules.size(), 5u);
}

namespace {
// Types every player's secret in phase 1, through the hand-over screens.
void typeSecrets(HeadlessApp& app, int players) {
    for (int player = 1; player <= players; ++player) {
        const std::string field = "secret" + std::to_string(player);
        // All eight fields are looked at even in a smaller game, so a field left open for a player
        // who does not exist is caught too.
        for (int other = 1; other <= 8; ++other)
            EXPECT_EQ(app.shown("secret" + std::to_string(other)), other == player) << player;
        app.type(field, "Secret " + std::to_string(player));
        app.tap("SaveSecret");
        // The game keeps the secret; no page field holds it any more.
        EXPECT_EQ(app.value(field), "");
        // The last player has nobody to hand over to: saving that secret leads straight to phase
        // 2, so callers find the first secret already drawn on return.
        if (player < players) {
            EXPECT_TRUE(app.shown("handOver"));
            EXPECT_TRUE(app.hidden(field));
            // The next player's name comes from the number of the current one: 'A' + 1 is 'B', so
            // after player 1 the screen must name "Blice".
            const std::string next = std::string(1, static_cast<char>('A' + player)) + "lice";
            EXPECT_EQ(app.text("textHandOver"), Texts::fill(Texts::french(Text::game7_hand_over), {{"name", next}}));
            // A late second tap on the control, now hidden behind the hand-over, does nothing.
            app.engine().post({app.view.findByName("SaveSecret"), EventType::Tap, ""});
            app.step();
            EXPECT_TRUE(app.shown("handOver"));
            app.tap("ReadyNextPlayer");
        }
    }
}
}  // namespace

TEST(DrawGame, SecretsGoFromTypingThroughHandOversToTheEndMessage) {
    HeadlessApp app;
    launch(app, 7, 3);
    auto& game = controller<Game7Controller>(app);
    EXPECT_EQ(app.text("textPhase"), "Phase 1");
    // Scripted before the typing, because the draw happens as the third secret is saved. Player 1
    // may get secret 2 or 3, and index 0 picks "Secret 2", leaving two in defauts.
    app.random.script({0});  // player 1 draws the first of the secrets not their own
    typeSecrets(app, 3);
    EXPECT_EQ(app.text("textPhase"), "Phase 2");
    EXPECT_TRUE(app.shown("blockPhase2"));
    EXPECT_TRUE(app.hidden("blockPhase1"));
    EXPECT_EQ(app.text("textDefaut"), "Secret 2");
    EXPECT_EQ(game.defauts.size(), 2u);
    EXPECT_EQ(app.text("textPlayer"), "Alice");

    // Player 2 must take player 3's secret, or player 3 would be left with only their own.
    app.random.script({0});
    // Index 0 would give "Secret 1" if both remaining secrets were open to player 2. The expected
    // "Secret 3" therefore shows that the choice was narrowed before the draw.
    app.tap("buttonGagne");
    EXPECT_EQ(app.text("textPlayer"), "Blice");
    EXPECT_EQ(app.text("textDefaut"), "Secret 3");
    EXPECT_EQ(app.text("scoresText1"), "1");  // the point went to the player whose turn ended
    app.tap("buttonPerdu");
    EXPECT_EQ(app.text("textDefaut"), "Secret 1");
    // Alice and Clice have won and Blice has lost, so two players share the best score of 1 and
    // the message takes its tied form.
    app.tap("buttonGagne");
    // With French typography: a narrow no-break space before "!", a no-break space before ":".
    const std::string end = "Le jeu est terminé\u202f! Bravo au vainqueur.\n\nMeilleur score, à égalité\u00a0: Alice et Clice";
    EXPECT_EQ(app.text("textDefaut"), end);
    EXPECT_TRUE(app.hidden("buttonGagne"));
    EXPECT_TRUE(app.hidden("buttonPerdu"));
    EXPECT_TRUE(app.shown("buttonRestart"));
    EXPECT_EQ(app.text("scoresText3"), "1");
    // Called directly because the buttons that would lead to another draw are hidden by now.
    game.ShowRandomDefaut();  // after the end nothing changes
    EXPECT_EQ(app.text("textDefaut"), end);

    app.tap("buttonRestart");
    app.step();
    EXPECT_EQ(app.text("textPhase"), "Phase 1");
    EXPECT_TRUE(app.shown("secret1"));
    EXPECT_EQ(app.value("secret1"), "");
}

// The two languages convert in opposite directions: French turns the straight apostrophe into
// U+2019, English turns U+2019 into the straight one.
TEST(DrawGame, ATypedSecretWritesItsApostrophesAsTheInventedOnesDo) {
    struct Case {
        int language;
        std::string typed, kept;
    };
    for (const Case& c : {Case{0, "J'ai peur du noir", "J\u2019ai peur du noir"}, {1, "I\u2019m scared of the dark", "I'm scared of the dark"}}) {
        HeadlessApp app;
        launch(app, 7, 2, c.language);
        app.type("secret1", c.typed);
        app.tap("SaveSecret");
        EXPECT_EQ(controller<Game7Controller>(app).secretsTyped[0], c.kept) << c.language;
    }
}

TEST(DrawGame, InventedSecretsAreHalfThePlayersAndEnglishSaysStage) {
    struct Case {
        int players;
        std::size_t inPlay;
    };
    // Half the players is rounded down: 5 players add 2 invented secrets for 7 in play, 8 add 4
    // for 12, and 2 add 1 for 3.
    for (const Case& c : {Case{5, 7}, {8, 12}, {2, 3}}) {
        HeadlessApp app;
        launch(app, 7, c.players, 1);
        EXPECT_EQ(app.text("textPhase"), "Stage 1");
        app.tap("toggleAddSecrets");
        auto& game = controller<Game7Controller>(app);
        for (int player = 1; player <= c.players; ++player) {
            app.type("secret" + std::to_string(player), "Secret " + std::to_string(player));
            app.tap("SaveSecret");
            if (player < c.players) app.tap("ReadyNextPlayer");
        }
        EXPECT_EQ(app.text("textPhase"), "Stage 2");
        // The first player's secret has already left defauts when stage 2 opens, hence the added
        // 1. The invented ones are taken out of defautsDeBase, which for 5 players is 7 - 5 = 2
        // entries shorter than its list.
        EXPECT_EQ(game.defauts.size() + 1, c.inPlay) << c.players;
        EXPECT_EQ(game.defautsDeBase.size(),
                  readList(Lists::defautsDeBaseEN).entries.size() - (c.inPlay - static_cast<std::size_t>(c.players)));
        // Everyone loses, so all scores stay at 0 and the tied wording applies. Searching with
        // rfind from position 0 matches only at the start, which leaves the names that follow
        // unchecked.
        for (int turn = 1; turn <= c.players; ++turn) app.tap("buttonPerdu");
        EXPECT_EQ(app.text("textDefaut").rfind("The game is over ! Congratulations to the winner.\n\nBest score, tied: ", 0), 0u);
    }
}

// Many seeded games of every size, with and without invented secrets: no player is ever shown
// their own secret, and every player gets one.
TEST(DrawGame, NoPlayerIsShownTheirOwnSecret) {
    for (int players = 2; players <= 8; ++players)
        for (bool invented : {false, true})
            for (unsigned seed = 1; seed <= 25; ++seed) {
                SCOPED_TRACE(std::to_string(players) + " players, invented " + std::to_string(invented) + ", seed " +
                             std::to_string(seed));
                HeadlessApp app;
                // Seeded before the launch, so that whatever is drawn from the start on repeats
                // for the same seed and a failing game can be replayed from its trace.
                app.random.seed(seed);
                launch(app, 7, players);
                if (invented) app.tap("toggleAddSecrets");
                for (int player = 1; player <= players; ++player) {
                    app.type("secret" + std::to_string(player), "Secret " + std::to_string(player));
                    app.tap("SaveSecret");
                    if (player < players) app.tap("ReadyNextPlayer");
                }
                for (int player = 1; player <= players; ++player) {
                    // Read before the tap that ends the turn: after the last player's tap the
                    // field holds the end message instead of a secret.
                    const std::string shown = app.text("textDefaut");
                    EXPECT_NE(shown, "Secret " + std::to_string(player));
                    EXPECT_FALSE(shown.empty());
                    app.tap("buttonPerdu");
                }
            }
}

// The first tap must pass the turn on before the second is handled. Alice then scores, Blice
// scores, and Clice is up; crediting both taps to the player on turn when the frame began would
// give Alice 2.
TEST(DrawGame, TwoWinsInOneFrameScoreTheTwoPlayersWhoseTurnsTheyEnded) {
    HeadlessApp app;
    launch(app, 7, 3);
    typeSecrets(app, 3);
    app.step(static_cast<int>(World::tapGuardFrames));
    const ElementId won = app.view.findByName("buttonGagne");
    app.engine().post({won, EventType::Tap, ""});
    app.engine().post({won, EventType::Tap, ""});
    app.step();
    EXPECT_EQ(app.text("scoresText1"), "1");
    EXPECT_EQ(app.text("scoresText2"), "1");
    EXPECT_EQ(app.text("scoresText3"), "0");
    EXPECT_EQ(app.text("textPlayer"), "Clice");
}

TEST(DrawGame, ABlankSecretIsRefusedAndTheControlSaysWhy) {
    HeadlessApp app;
    launch(app, 7, 3, 1);
    EXPECT_TRUE(app.hidden("textSecretBlank"));
    // Besides nothing at all and plain blanks, this covers line breaks, tabs and the no-break
    // space, which is two bytes in UTF-8 and is not matched by a check for ASCII white space.
    for (const char* blank : {"", "   ", "\n\t ", "\xC2\xA0"}) {
        SCOPED_TRACE(blank);
        app.type("secret1", blank);
        app.tap("SaveSecret");
        EXPECT_TRUE(app.shown("secret1"));
        EXPECT_TRUE(app.hidden("handOver"));
        EXPECT_EQ(app.text("textSecretBlank"), "Type your secret before you save it.");
    }
    // A valid secret after the refusals must go through and clear the message. It is kept without
    // its outer blanks, while those between the words stay.
    app.type("secret1", "  I sing in the shower ");
    app.tap("SaveSecret");
    EXPECT_TRUE(app.shown("handOver"));
    EXPECT_TRUE(app.hidden("textSecretBlank"));
    EXPECT_EQ(controller<Game7Controller>(app).secretsTyped[0], "I sing in the shower");
}
