/*
 * Builds the screen of game 9 and describes that game to its callers. build gives the controller
 * its card list and the two labels supplied by the screen, then ties the screen's action to
 * NextPlayer. The descriptor names a single list, which build reads as list 0.
 */
#include "../../scenes/GameScreen.h"
#include "../../engine/SceneObject.h"
#include "Game9Controller.h"

namespace {
void build(const GameScreen& screen) {
    auto& game = screen.logic.addComponent<Game9Controller>();
    game.cards = screen.game.list(0);
    game.textNamePlayer = screen.playerName;
    game.textRegle = screen.card;
    screen.onAction([&game] { game.NextPlayer(); });
}
}  // namespace

const GameDescriptor& shrinkGame() {
    static const GameDescriptor game{
        .number = 9,
        .tutorial = Text::game9_tutorial,
        .tip = Text::game9_tip,
        .lists = {{Lists::reglesFR, Lists::reglesEN}},
        .screen = {.turn = Text::game9_turn,
                   .card = "textRegle",
                   .cardCaption = Text::game9_card,
                   .cardLook = "card-text card-long",
                   .action = "NextPlayer",
                   .actionCaption = Text::game9_action},
        .build = build,
    };
    return game;
}
