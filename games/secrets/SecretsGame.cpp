/*
 * Describes the secrets game and wires both of its phases on one screen. In phase 1, SecretEntry
 * takes the secrets one player at a time, with a hand-over card between players, and stores them
 * in Game7Controller. The last save moves the controller to phase 2, where the answer controls
 * score each turn and draw the next secret. The score keeper, the focus order and the announcer
 * share the parts made here.
 */
#include <string>

#include "../../engine/SceneObject.h"
#include "../../engine/widgets/Button.h"
#include "../../engine/widgets/InputField.h"
#include "../../engine/widgets/Label.h"
#include "../../engine/widgets/LiveRegion.h"
#include "../../engine/widgets/Toggle.h"
#include "../../players/IndividualScoreManager.h"
#include "../../players/ScoreManager.h"
#include "../../scenes/GameScreen.h"
#include "../../scenes/SceneKit.h"
#include "../../shell/GameController.h"
#include "../../shell/LanguageManager.h"
#include "../../shell/MusicController.h"
#include "../../shell/NextControl.h"
#include "../../shell/SceneNames.h"
#include "Game7Controller.h"
#include "SecretEntry.h"
#include "SecretsLists.h"

using namespace SceneKit;

namespace {
void build(const GameScreen& screen) {
    LanguageManager& language = screen.language;

    auto& game = screen.logic.addComponent<Game7Controller>();
    auto& score = screen.logic.addComponent<ScoreManager>();
    auto& names = screen.logic.addComponent<IndividualScoreManager>();
    auto& entry = screen.logic.addComponent<SecretEntry>();
    game.inventedSecrets = screen.game.list(0);
    game.textPlayer = screen.playerName;
    entry.game = &game;
    // The turn line is the parent of the name label, so hiding it hides the name together with
    // whatever else stands in that parent.
    entry.turn = screen.playerName->object().parent();

    SceneObject& phase = box(screen.body, "phase", "phase");
    game.textPhase = &label(phase, "textPhase", "", "phase-label");
    game.textDescriptionPhase = &label(phase, "textDescriptionPhase", "", "phase-text");

    // Phase 1: the current player's field, then the hand-over screen.
    SceneObject& phase1 = box(screen.body, "blockPhase1", "phase-block");
    game.blockPhase1 = &phase1;
    SceneObject& card = box(phase1, "secretEntry", "card secret-card");
    entry.entry = &card;
    entry.textOwner = &label(card, "textOwner", "", "card-caption");
    // All eight fields are made whatever the number of players; SecretEntry shows only the current
    // player's. Index i belongs to player i + 1, so "secret1" is at 0.
    for (int i = 0; i < 8; ++i) {
        auto& field = box(card, "secret" + std::to_string(i + 1), "name-field").addComponent<InputField>();
        game.inputsFields[static_cast<std::size_t>(i)] = &field;
    }
    // The callback uses each field without a null check, so it is registered only once the loop
    // above has filled all eight.
    followText(language, Text::game7_field, [&game](const std::string& text) {
        for (InputField* field : game.inputsFields) field->setPlaceholder(text);
    });
    // The toggle sits in the entry card, so it disappears with the card during a hand-over and
    // comes back for the next player, who can change it.
    auto& toggle = box(card, "toggleAddSecrets", "check").addComponent<Toggle>();
    bilingual(toggle.object(), language, "toggleCaption", Text::game7_toggle);
    game.toggleAddSecrets = &toggle;
    // Each step of the entry hands the focus on: to the hand-over's control, to the next
    // player's field, then to phase 2.
    NextControl& next = screen.next;
    Button& save = button(card, "SaveSecret", "primary", [&entry, &next, &music = screen.music] {
        // Saving comes before focusing, because it decides what is on screen next: the hand-over
        // card, phase 2, or the same field with a hint when the secret was blank.
        entry.SaveSecret();
        next.focus();
        music.PlaySoundEffect();
    });
    bilingual(save.object(), language, "saveSecretCaption", Text::game7_save);
    entry.textBlank = &bilingualText(card, language, "textSecretBlank", Text::game7_blank, "card-hint");
    // Hidden until SaveSecret refuses a blank secret; the next secret it accepts hides it again.
    entry.textBlank->object().setActive(false);

    SceneObject& handOver = box(phase1, "handOver", "card hand-over");
    // Must start inactive: while this card is active SaveSecret ignores taps, so the first player
    // could not save. ReadyNextPlayer works the other way round and does nothing unless the card
    // is showing, so a second tap on its control cannot skip a player.
    handOver.setActive(false);
    entry.handOver = &handOver;
    entry.textHandOver = &label(handOver, "textHandOver", "", "card-text card-long");
    Button& ready = button(handOver, "ReadyNextPlayer", "primary", [&entry, &next] {
        // This passes the turn and shows the new player's field, which has to happen before the
        // focus can move to it.
        entry.ReadyNextPlayer();
        next.focus();
    });
    bilingual(ready.object(), language, "readyCaption", Text::game7_ready);

    // Phase 2: the secret drawn, the scores and the won and lost controls; the restart at the end.
    SceneObject& phase2 = box(screen.body, "blockPhase2", "phase-block");
    // Hidden while the secrets are being typed, which also keeps the scores and the answer
    // controls out of phase 1.
    phase2.setActive(false);
    game.blockPhase2 = &phase2;
    SceneObject& secret = box(phase2, "secretCard", "card");
    const auto secretCaption = bilingual(secret, language, "secretCaption", Text::game7_card, "card-caption");
    game.textDefaut = &label(secret, "textDefaut", "", "card-text card-long");
    SceneObject& answers = box(phase2, "answers", "answers");
    // Each tap scores the player whose turn it was when it landed, even two in one frame; the
    // last one ends the game and hands the focus to the restart.
    auto endTurn = [&game, &score, &next, &music = screen.music](bool won) {
        // The score keeper has to take the current player and score before the game passes the
        // turn, or the point would go to the next player.
        score.takeCurrentPlayer();
        score.NextPlayer(won);
        game.NextPlayer();
        // Drawn after the turn has passed, because the draw depends on who the current player is:
        // it avoids that player's own secret while another is left.
        game.ShowRandomDefaut();
        // Checked after NextPlayer, which is what ends the game when the last player has answered.
        if (game.isFinished) next.focus();
        music.PlaySoundEffect();
    };
    // Each button keeps its own copy of endTurn, but the copies hold references, so both act on
    // the same game and scores.
    Button& lost = button(answers, "buttonPerdu", "secondary", [endTurn] { endTurn(false); });
    bilingual(lost.object(), language, "lostCaption", Text::game7_lost);
    Button& won = button(answers, "buttonGagne", "primary", [endTurn] { endTurn(true); });
    bilingual(won.object(), language, "wonCaption", Text::game7_won);
    game.buttonPerdu = &lost.object();
    game.buttonGagne = &won.object();
    // Restarting goes to game 7's scene through the navigation rather than resetting the
    // controller's fields here.
    Button& restart = button(phase2, "buttonRestart", "primary",
                             [&navigation = screen.navigation] { navigation.GoToScene(SceneNames::game(7)); });
    bilingual(restart.object(), language, "restartCaption", Text::game7_restart);
    restart.object().setActive(false);
    game.buttonRestart = &restart.object();

    // What follows, in order: the current player's field, the hand-over, the answers, the restart.
    for (InputField* field : game.inputsFields) next.controls.push_back(&field->object());
    next.controls.insert(next.controls.end(), {&ready.object(), &won.object(), &restart.object()});
    // Said as the game moves on: whose turn and secret, the hand-over, the secret drawn.
    screen.announcer.parts.insert(screen.announcer.parts.end(),
                                  {entry.textOwner, entry.textHandOver, secretCaption[0], secretCaption[1], game.textDefaut});

    ScoreBoardParts board = scoreBoard(phase2, language, false, "scoresText");
    // Scores and names come from the same board but belong to two components; index i is player i
    // + 1 in both.
    for (int i = 0; i < 8; ++i) {
        score.scoresText[static_cast<std::size_t>(i)] = board.scores[static_cast<std::size_t>(i)];
        names.textPlayers[static_cast<std::size_t>(i)] = board.textPlayers[static_cast<std::size_t>(i)];
    }
}
}  // namespace

const GameDescriptor& secretsGame() {
    // A single descriptor, made on the first call and shared by later ones; it holds build as a
    // function, so no screen part is made until that is called.
    static const GameDescriptor game{
        .number = 7,
        .title = Text::game7_title,
        .line = Text::game7_line,
        .description = Text::game7_description,
        .tutorial = Text::game7_tutorial,
        .tip = Text::game7_tip,
        .picture = "img/game7.webp",
        .lists = {{Lists::defautsDeBaseFR, Lists::defautsDeBaseEN}},
        .screen = {.turn = Text::turn_caption, .playerName = "textPlayer"},
        .build = build,
    };
    return game;
}
