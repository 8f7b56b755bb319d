/*
 * Describes game 3 and wires its screen: a long-text card with a score board. Build hands the
 * controller its list, labels and board entries, then ties the point buttons to scoring and the
 * action button to passing the turn.
 */
#include "../../engine/SceneObject.h"
#include "../../scenes/GameScreen.h"
#include "Game3Controller.h"
#include "DaresLists.h"

namespace {
void build(const GameScreen& screen) {
    auto& game = screen.logic.addComponent<Game3Controller>();
    // A dare standing several times in the list has as many chances: 263 texts, with 41 standing
    // twice and one each three, four and six times, make 263 + 41 + 2 + 3 + 5 = 314 entries.
    game.cards = screen.game.list(0);
    game.textNamePlayer = screen.playerName;
    game.textGages = screen.card;
    game.textPlayers = screen.board.textPlayers;
    game.textScores = screen.board.scores;
    game.buttonScores = screen.board.buttons;
    screen.onPoint([&game](int player) { game.AddScore(player); });
    screen.onAction([&game] { game.NextPlayer(); });
}
}  // namespace

const GameDescriptor& daresGame() {
    // The dares are written in French only: both languages read the same list.
    static const GameDescriptor game{
        .number = 3,
        .title = Text::game3_title,
        .line = Text::game3_line,
        .description = Text::game3_description,
        .tutorial = Text::game3_tutorial,
        .tip = Text::game3_tip,
        .picture = "img/game3.webp",
        .lists = {{Lists::gages, Lists::gages}},
        .screen = {.turn = Text::turn_caption,
                   .card = "textGages",
                   .cardCaption = Text::game3_card,
                   .cardLook = "card-text card-long",
                   .scoreBoard = true,
                   .action = "NextPlayer",
                   .actionCaption = Text::game3_action},
        .build = build,
    };
    return game;
}
