/*
 * Describes the joke duel to the app and wires its screen: the descriptor asks for a card, a score
 * board and an action control, and its build function hands those parts to a Game8Controller.
 */
#include "../../scenes/GameScreen.h"
#include "../../engine/SceneObject.h"
#include "Game8Controller.h"
#include "JokesLists.h"

namespace {
void build(const GameScreen& screen) {
    auto& game = screen.logic.addComponent<Game8Controller>();
    game.cards = screen.game.list(0);
    game.textJoke = screen.card;
    game.textPlayers = screen.board.textPlayers;
    game.textScores = screen.board.scores;
    game.buttonScores = screen.board.buttons;
    // The lambdas outlive this function, so they capture the controller that addComponent
    // returned; AddScore counts players from 1, while the arrays above start at 0.
    screen.onPoint([&game](int player) { game.AddScore(player); });
    screen.onAction([&game] { game.GenerateJoke(); });
}
}  // namespace

const GameDescriptor& jokesGame() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const GameDescriptor game{
        .number = 8,
        .title = Text::game8_title,
        .line = Text::game8_line,
        .description = Text::game8_description,
        .tutorial = Text::game8_tutorial,
        .tip = Text::game8_tip,
        .picture = "img/game8.webp",
        .lists = {{Lists::jokesFR, Lists::jokesEN}},
        .screen = {.card = "textJoke",
                   .cardCaption = Text::game8_card,
                   .cardLook = "card-text card-long",
                   .scoreBoard = true,
                   .action = "GenerateJoke",
                   .actionCaption = Text::game8_action},
        .build = build,
    };
    return game;
}
