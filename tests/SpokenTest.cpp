#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/SceneObject.h"
#include "../engine/World.h"
#include "../engine/widgets/Label.h"
#include "../engine/widgets/LiveRegion.h"
#include "../games/themeletter/AiguilleController.h"
#include "../games/themeletter/TourManagerGame2.h"
#include "../platform/headless/HeadlessApp.h"
#include "texts/Texts.h"

// What a screen reader says: each player's own control names what it does for whom, the
// windows that call a player name them, and the live region says the turn and the card once
// the game has moved on, never while the arrow is still choosing.

namespace {

// The players: the second never typed a name.
const std::vector<std::string> names = {"Alice", "", "Chloé"};

void launch(HeadlessApp& app, int game, int language) {
    app.returningUser();
    app.store.setInt("Language", language);
    app.store.setInt("Tutorial" + std::to_string(game), 1);
    app.open();
    app.tap("ChooseGame" + std::to_string(game));
    app.slide("slider", static_cast<float>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) app.type(std::to_string(i + 1), names[i]);
    app.tap("Launch");
    app.step(2);
    ASSERT_EQ(app.scene(), "Game" + std::to_string(game));
}

// How a player is read out: the name typed, or the field's own "Joueur 2" / "Player 2".
std::string spoken(int language, std::size_t player) {
    if (!names[player].empty()) return names[player];
    return Texts::fill(Texts::in(language, Text::players_field), {{"n", std::to_string(player + 1)}});
}

std::string announced(HeadlessApp& app) { return app.text("announcer"); }

}  // namespace

TEST(SpokenNames, EachPlayersButtonSaysWhatItDoesForThatPlayer) {
    struct Case {
        int game;
        const char* button;
        Text says;
    };
    for (const Case& c : {Case{3, "buttonScores", Text::score_point}, Case{6, "buttonScores", Text::score_point},
                          Case{8, "buttonScores", Text::score_point}, Case{10, "LostALife", Text::game10_lose_life}}) {
        for (int language : {0, 1}) {
            SCOPED_TRACE("game " + std::to_string(c.game) + (language ? ", English" : ", French"));
            HeadlessApp app;
            launch(app, c.game, language);
            for (std::size_t i = 0; i < names.size(); ++i)
                EXPECT_EQ(app.attribute(c.button + std::to_string(i + 1), "aria-label"),
                          Texts::fill(Texts::in(language, c.says), {{"name", spoken(language, i)}}));
        }
    }
}

// A secret's field is read out as the card over it names it: whose secret it is.
TEST(SpokenNames, EachSecretFieldSaysWhoseSecretItIs) {
    HeadlessApp app;
    launch(app, 7, 0);
    for (int player = 1; player <= static_cast<int>(names.size()); ++player) {
        const std::string field = "secret" + std::to_string(player);
        SCOPED_TRACE(field);
        ASSERT_TRUE(app.shown(field));
        EXPECT_EQ(app.attribute(field, "aria-label"), app.text("textOwner"));
        if (!names[static_cast<std::size_t>(player - 1)].empty())
            EXPECT_NE(app.text("textOwner").find(names[static_cast<std::size_t>(player - 1)]), std::string::npos);
        app.type(field, "Je ronfle");
        app.tap("SaveSecret");
        if (app.shown("ReadyNextPlayer")) app.tap("ReadyNextPlayer");
    }
}

// Game 2: while the arrow turns, the name under it changes and nothing is said; once it has
// stopped, the challenge window and the live region name the player it picked, with the
// theme and the letter.
TEST(SpokenTurns, TheChallengeNamesThePlayerTheArrowPickedAndNothingIsSaidWhileItTurns) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language ? "English" : "French");
        HeadlessApp app;
        launch(app, 2, language);
        const std::string before = announced(app);
        app.random.script({2000});
        app.tap("StartRotation");
        auto& needle = *app.engine().world().findComponent<AiguilleController>();
        std::vector<std::string> namesUnderTheArrow;
        while (!app.shown("panelGageWindow")) {
            app.step();
            if (needle.started) {
                ASSERT_EQ(announced(app), before);
                if (namesUnderTheArrow.empty() || namesUnderTheArrow.back() != app.text("nameOfActualPlayer"))
                    namesUnderTheArrow.push_back(app.text("nameOfActualPlayer"));
            }
        }
        EXPECT_GT(namesUnderTheArrow.size(), 1u);
        app.step();  // the live region reads its labels as each frame starts
        const int picked = app.engine().world().findComponent<TourManagerGame2>()->actualPlayer;
        const std::string name = names[static_cast<std::size_t>(picked - 1)];
        EXPECT_EQ(app.text("namePlayerGage"), name);
        EXPECT_EQ(app.attribute("panelGageWindow", "aria-label"),
                  Texts::fill(Texts::in(language, Text::game2_challenge_name), {{"name", spoken(language, static_cast<std::size_t>(picked - 1))}}));
        const std::string said = announced(app);
        for (const std::string part : {name, app.text("themeTexte"), app.text("lettreTexte")})
            EXPECT_NE(said.find(part), std::string::npos) << part << " in " << said;
        app.tap("buttonYes");
        EXPECT_EQ(announced(app), "");
    }
}

// Game 12: the hand-over is read out with the voter it calls.
TEST(SpokenTurns, TheHandOverNamesTheNextVoter) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language ? "English" : "French");
        HeadlessApp app;
        launch(app, 12, language);
        for (std::size_t next = 1; next < names.size(); ++next) {
            app.tap("buttonOption1");
            ASSERT_TRUE(app.shown("panelPlayerWindow"));
            EXPECT_EQ(app.attribute("panelPlayerWindow", "aria-label"),
                      Texts::fill(Texts::in(language, Text::game12_hand_over_name), {{"name", spoken(language, next)}}));
            app.tap("ReadyToVote");
            if (!names[next].empty()) EXPECT_NE(announced(app).find(names[next]), std::string::npos) << announced(app);
        }
    }
}

// The live region says the labels it follows that are on screen, one sentence each, without
// a second stop after a text that ends as a sentence does.
TEST(SpokenTurns, TheLiveRegionSaysTheShownLabelsAsSentences) {
    SceneRegistry scenes;
    scenes.add("A", {{}, [](SceneObject& root) {
                         auto& region = root.createChild("announcer").addComponent<LiveRegion>();
                         auto label = [&root](const char* name, const char* text) {
                             return &root.createChild(name).addComponent<Label>(text);
                         };
                         region.parts = {label("caption", "À toi de jouer"), label("name", "Alice"),
                                         label("hidden", "Bonne réponse"),   label("empty", ""),
                                         label("question", "Qui a fait ça\u202f?"), label("answer", "Personne.")};
                         root.findDescendant("hidden")->setActive(false);
                     }});
    HeadlessApp app(std::move(scenes));
    app.open("A");
    EXPECT_EQ(app.attribute("announcer", "aria-live"), "polite");
    EXPECT_EQ(announced(app), "À toi de jouer. Alice. Qui a fait ça\u202f? Personne.");
    app.engine().world().find("name")->getComponent<Label>()->setText("Bob");
    app.step();
    EXPECT_EQ(announced(app), "À toi de jouer. Bob. Qui a fait ça\u202f? Personne.");
}
