/*
 * Describes game 5 for the app and wires its screen: build adds the controller to the scene's
 * logic object, gives it the list and labels, and ties the action button to passing the turn.
 */
#include "../../scenes/GameScreen.h"
#include "../../engine/SceneObject.h"
#include "Game5Controller.h"
#include "AdjectivesLists.h"

namespace {
void build(const GameScreen& screen) {
    auto& game = screen.logic.addComponent<Game5Controller>();
    game.cards = screen.game.list(0);
    // With the controller's threshold of 5, the 44 French adjectives refill after the 39th draw,
    // when 5 are left.
    game.textNamePlayer = screen.playerName;
    game.textAdverbe = screen.card;
    screen.onAction([&game] { game.NextPlayer(); });
}
}  // namespace

const GameDescriptor& adjectivesGame() {
    // Built on the first call; later calls return the same object.
    static const GameDescriptor game{
        .number = 5,
        .title = Text::game5_title,
        .line = Text::game5_line,
        .description = Text::game5_description,
        .tutorial = Text::game5_tutorial,
        .tip = Text::game5_tip,
        .picture = "img/game5.webp",
        .lists = {{Lists::adjectifsFR, Lists::adjectifsEN}},
        .screen = {.turn = Text::game5_turn,
                   .card = "textAdverbe",
                   .cardCaption = Text::game5_card,
                   .action = "NextPlayer",
                   .actionCaption = Text::game5_action},
        .build = build,
    };
    return game;
}
