/*
 * Describes the two-word game to the rest of the program and wires its screen: the controller gets
 * the word list and both cards, and the screen's action deals each further pair.
 */
#include "../../scenes/GameScreen.h"
#include "../../engine/SceneObject.h"
#include "Game14Controller.h"
#include "TwoWordsLists.h"

namespace {
void build(const GameScreen& screen) {
    auto& game = screen.logic.addComponent<Game14Controller>();
    game.cards = screen.game.list(0);
    game.textTOP = screen.card;
    game.textBOT = screen.secondCard;
    screen.onAction([&game] { game.Generate2Words(); });
}
}  // namespace

const GameDescriptor& twoWordsGame() {
    // A function-local static is built on the first call and lives until the program ends, so
    // callers may keep the reference.
    static const GameDescriptor game{
        .number = 14,
        .title = Text::game14_title,
        .line = Text::game14_line,
        .description = Text::game14_description,
        .tutorial = Text::game14_tutorial,
        .tip = Text::game14_tip,
        .picture = "img/game14.webp",
        .lists = {{Lists::words_FR, Lists::words_EN}},
        .screen = {.card = "textTOP",
                   .cardCaption = Text::game14_card,
                   .secondCard = "textBOT",
                   .action = "Generate2Words",
                   .actionCaption = Text::game14_action},
        .build = build,
    };
    return game;
}
