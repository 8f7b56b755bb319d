/*
 * Describes game 6 and wires its screen, which has a score board beside the card. Build gives the
 * controller its list, labels and board entries, then connects two inputs: the point buttons,
 * which name a player, and the action button, which passes the turn.
 */
#include "../../scenes/GameScreen.h"
#include "../../engine/SceneObject.h"
#include "Game6Controller.h"
#include "CharactersLists.h"

namespace {
void build(const GameScreen& screen) {
    auto& game = screen.logic.addComponent<Game6Controller>();
    // With the controller's threshold of 5, the 143 French characters refill after the 138th draw,
    // when 5 are left.
    game.cards = screen.game.list(0);
    game.textNamePlayer = screen.playerName;
    game.textPersonnage = screen.card;
    game.textPlayers = screen.board.textPlayers;
    game.textScores = screen.board.scores;
    game.buttonScores = screen.board.buttons;
    // The point goes to the player passed in, from 1 to 8, whoever's turn it is.
    screen.onPoint([&game](int player) { game.AddScore(player); });
    screen.onAction([&game] { game.NextPlayer(); });
}
}  // namespace

const GameDescriptor& charactersGame() {
    static const GameDescriptor game{
        .number = 6,
        .title = Text::game6_title,
        .line = Text::game6_line,
        .description = Text::game6_description,
        .tutorial = Text::game6_tutorial,
        .tip = Text::game6_tip,
        .picture = "img/game6.webp",
        .lists = {{Lists::personnagesFR, Lists::personnagesEN}},
        .screen = {.turn = Text::game6_turn,
                   .card = "textPersonnage",
                   .cardCaption = Text::game6_card,
                   .scoreBoard = true,
                   .action = "NextPlayer",
                   .actionCaption = Text::game6_action},
        .build = build,
    };
    return game;
}
