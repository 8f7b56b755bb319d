/*
 * Describes the question game and wires its screen. The build function puts the game, the score
 * keeper and the players' names on one logic object, then adds two answer controls and a score
 * board. Either control ends the turn through the same lambda, which scores the current player and
 * then moves the game on.
 */
#include "../../engine/SceneObject.h"
#include "../../engine/widgets/Button.h"
#include "../../players/IndividualScoreManager.h"
#include "../../players/ScoreManager.h"
#include "../../scenes/GameScreen.h"
#include "../../scenes/SceneKit.h"
#include "../../shell/MusicController.h"
#include "../../shell/NextControl.h"
#include "Game11Controller.h"
#include "QuestionsLists.h"

using namespace SceneKit;

namespace {
void build(const GameScreen& screen) {
    auto& game = screen.logic.addComponent<Game11Controller>();
    auto& score = screen.logic.addComponent<ScoreManager>();
    auto& names = screen.logic.addComponent<IndividualScoreManager>();
    game.cards = screen.game.list(0);
    game.textNamePlayer = screen.playerName;
    game.textQuestion = screen.card;

    // The turn ends answered or not; an answered prompt is a point for the player whose turn
    // it was when the tap landed, even with two taps in one frame.
    SceneObject& answers = box(screen.body, "answers", "answers turn-answers");
    auto endTurn = [&game, &score, &music = screen.music](bool answered) {
        // The order matters: the score keeper first takes the game's current player, then scores,
        // and only then does the game pass the turn. If player 2 is up and two taps land in one
        // frame, the first scores player 2 and moves the game to 3, so the second scores player 3.
        score.takeCurrentPlayer();
        score.NextPlayer(answered);
        game.NextPlayer();
        music.PlaySoundEffect();
    };
    Button& missed = button(answers, "buttonPerdu", "secondary", [endTurn] { endTurn(false); });
    bilingual(missed.object(), screen.language, "lostCaption", Text::game11_lost);
    Button& answered = button(answers, "buttonGagne", "primary", [endTurn] { endTurn(true); });
    bilingual(answered.object(), screen.language, "wonCaption", Text::game11_won);
    screen.next.controls.push_back(&answered.object());

    ScoreBoardParts board = scoreBoard(screen.body, screen.language, false, "scoresText");
    // Index i stands for player i + 1. The board's parts are split between two components: the
    // scores go to one and the names to the other.
    for (std::size_t i = 0; i < 8; ++i) {
        score.scoresText[i] = board.scores[i];
        names.textPlayers[i] = board.textPlayers[i];
    }
}
}  // namespace

const GameDescriptor& questionsGame() {
    static const GameDescriptor game{
        .number = 11,
        .title = Text::game11_title,
        .line = Text::game11_line,
        .description = Text::game11_description,
        .tutorial = Text::game11_tutorial,
        .tip = Text::game11_tip,
        .picture = "img/game11.webp",
        .lists = {{Lists::questionsFR, Lists::questionsEN}},
        .screen = {.turn = Text::turn_caption,
                   .card = "textQuestion",
                   .cardCaption = Text::game11_card,
                   .cardLook = "card-text card-prompt"},
        .build = build,
    };
    return game;
}
