/*
 * Builds the secrets game as two blocks: phase 1 collects a secret from each player, phase 2 shows
 * one at a time and scores the guesses. Four components on one logic object divide the work: the
 * game, the score, the name labels and the secret entry. Much of the function hands them pointers
 * to the widgets it makes, so a widget has to exist before the line that stores it. The button
 * callbacks then drive the components, and phase 2 stays hidden at the start.
 */
#include <string>

#include "../engine/SceneObject.h"
#include "../engine/widgets/Button.h"
#include "../engine/widgets/InputField.h"
#include "../engine/widgets/Label.h"
#include "../engine/widgets/Toggle.h"
#include "../games/draw/Game7Controller.h"
#include "../games/draw/SecretEntry.h"
#include "../players/IndividualScoreManager.h"
#include "../players/ScoreManager.h"
#include "../shell/GameController.h"
#include "../shell/Language.h"
#include "../shell/LanguageManager.h"
#include "../shell/MusicController.h"
#include "../shell/SceneNames.h"
#include "AppScenes.h"
#include "GameScreen.h"
#include "SceneKit.h"

using namespace SceneKit;

void buildGame7(SceneObject& root) {
    GameScreenTexts texts;
    texts.game = 7;
    texts.tutorialFR =
        "Ce qu'il faut : au moins trois joueurs, et des secrets.\n\n"
        "Phase 1 : chacun à son tour tape un secret vrai sur lui, sans que les autres le voient, puis passe le "
        "téléphone. Cochez la case pour mêler au jeu des secrets inventés.\n\n"
        "Phase 2 : chacun à son tour lit à voix haute le secret tiré au hasard et dit à qui il appartient. Bien "
        "deviné ou raté, l'écran compte les points.\n\n"
        "Après un tour de chaque joueur, le meilleur score gagne.";
    texts.tutorialEN =
        "What you need: at least three players, and some secrets.\n\n"
        "Stage 1: each in turn, type a true secret about yourself where nobody can see it, then pass the phone. "
        "Tick the box to mix invented secrets into the game.\n\n"
        "Stage 2: each in turn, read aloud the secret drawn at random and say whose it is. Right or wrong, the "
        "screen keeps the score.\n\n"
        "After one turn each, the highest score wins.";
    texts.tipFR = "Astuce : un bon secret pourrait appartenir à plusieurs personnes du groupe.";
    texts.tipEN = "Tip: a good secret could belong to several people in the group.";
    texts.playerNameObject = "textPlayer";
    GameScreen screen = buildGameScreen(root, texts);
    LanguageManager& language = screen.language;

    auto& game = screen.logic.addComponent<Game7Controller>();
    // ScoreManager searches the components of its own object for the one that knows the current
    // player, so it has to sit on screen.logic together with whatever keeps the turn.
    auto& score = screen.logic.addComponent<ScoreManager>();
    auto& names = screen.logic.addComponent<IndividualScoreManager>();
    auto& entry = screen.logic.addComponent<SecretEntry>();
    game.textPlayer = screen.playerName;
    entry.game = &game;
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
    // Fields are made for all eight possible players, as the player count isn't known here. Object
    // names count from 1 and the array from 0, so "secret1" is entry 0.
    for (int i = 0; i < 8; ++i) {
        auto& field = box(card, "secret" + std::to_string(i + 1), "name-field").addComponent<InputField>();
        game.inputsFields[static_cast<std::size_t>(i)] = &field;
    }
    // The placeholder and the accessible name belong to the field itself and not to a caption
    // label, so they are set here each time a language is applied. The loop doesn't test for null:
    // all eight fields must be in place before this runs.
    language.onApplied([&game](int code) {
        for (InputField* field : game.inputsFields) {
            field->setPlaceholder(code == Language::english ? "My secret…" : "Mon secret…");
            field->setAccessibleName(code == Language::english ? "My secret" : "Mon secret");
        }
    });
    auto& toggle = box(card, "toggleAddSecrets", "check").addComponent<Toggle>();
    bilingual(toggle.object(), language, "toggleCaption", "Ajouter des secrets au hasard", "Add random secrets");
    game.toggleAddSecrets = &toggle;
    // screen is a local that is gone by the time the button is tapped, so the lambda binds to the
    // music controller itself. That needs screen.music to refer to an object that outlives this
    // function.
    Button& save = button(card, "SaveSecret", "primary", [&entry, &music = screen.music] {
        entry.SaveSecret();
        music.PlaySoundEffect();
    });
    bilingual(save.object(), language, "saveSecretCaption", "Valider mon secret", "Save my secret");

    SceneObject& handOver = box(phase1, "handOver", "card hand-over");
    // Typing comes first, so this card starts hidden. It sits beside the entry card in the same
    // block, and SecretEntry holds both.
    handOver.setActive(false);
    entry.handOver = &handOver;
    entry.textHandOver = &label(handOver, "textHandOver", "", "card-text card-long");
    Button& ready = button(handOver, "ReadyNextPlayer", "primary", [&entry] { entry.ReadyNextPlayer(); });
    bilingual(ready.object(), language, "readyCaption", "C'est moi !", "It's me!");

    // Phase 2: the secret drawn, the scores and the won and lost controls; the restart at the end.
    SceneObject& phase2 = box(screen.body, "blockPhase2", "phase-block");
    phase2.setActive(false);
    game.blockPhase2 = &phase2;
    SceneObject& secret = box(phase2, "secretCard", "card");
    bilingual(secret, language, "secretCaption", "Secret", "Secret", "card-caption");
    game.textDefaut = &label(secret, "textDefaut", "", "card-text card-long");
    SceneObject& answers = box(phase2, "answers", "answers");
    // The order matters: the score credits the player it last took, so it is told of the result
    // before the turn moves. If player 2 guessed right, scores[1] goes up, then the turn passes on
    // and another secret is drawn. Both answer buttons copy this lambda and differ just in the
    // value of won.
    auto endTurn = [&game, &score, &music = screen.music](bool won) {
        score.NextPlayer(won);
        game.NextPlayer();
        game.ShowRandomDefaut();
        music.PlaySoundEffect();
    };
    Button& lost = button(answers, "buttonPerdu", "secondary", [endTurn] { endTurn(false); });
    bilingual(lost.object(), language, "lostCaption", "Raté", "Wrong guess");
    Button& won = button(answers, "buttonGagne", "primary", [endTurn] { endTurn(true); });
    bilingual(won.object(), language, "wonCaption", "Bien deviné", "Guessed right");
    game.buttonPerdu = &lost.object();
    game.buttonGagne = &won.object();
    // Play again goes to this game's own scene by name, so nothing here has to reset the secrets,
    // scores and phases one by one.
    Button& restart = button(phase2, "buttonRestart", "primary",
                             [&navigation = screen.navigation] { navigation.GoToScene(SceneNames::game(7)); });
    bilingual(restart.object(), language, "restartCaption", "Rejouer", "Play again");
    // Hidden while turns remain. The controller is given the button's object, since that is what
    // setActive works on.
    restart.object().setActive(false);
    game.buttonRestart = &restart.object();

    // Points come from the two answer buttons above, so just the score and name labels of this
    // board are used.
    ScoreBoardParts board = scoreBoard(phase2, language, false, "scoresText");
    // The lists go to two different components, but index i is the same player in both, which
    // keeps each score beside its name.
    for (int i = 0; i < 8; ++i) {
        score.scoresText[static_cast<std::size_t>(i)] = board.scores[static_cast<std::size_t>(i)];
        names.textPlayers[static_cast<std::size_t>(i)] = board.textPlayers[static_cast<std::size_t>(i)];
    }
}
