#include "../../scenes/GameScreen.h"
#include "../../engine/SceneObject.h"
#include "../../engine/widgets/Button.h"
#include "../../scenes/GameRegistry.h"
#include "../../scenes/GameTile.h"
#include "../../shell/MusicController.h"
#include "../../shell/MysteryGameControllerHomePage.h"
#include "Game9Controller.h"
#include "ShrinkLists.h"

namespace {
void build(const GameScreen& screen) {
    auto& game = screen.logic.addComponent<Game9Controller>();
    game.cards = screen.game.list(0);
    game.textNamePlayer = screen.playerName;
    game.textRegle = screen.card;
    screen.onAction([&game] { game.NextPlayer(); });
}

// The tile keeps its picture, title and description in the stored language, and a tap on it
// chooses the game through the tile's own controller (a home screen component, in shell/, so
// that it stays in the first load).
void tile(const GameTile& tile) {
    auto& mystery = tile.controller.addComponent<MysteryGameControllerHomePage>();
    mystery.textGameTitleFR = {tile.title[0]};
    mystery.textGameTitleEN = {tile.title[1]};
    mystery.imageGameMystery = &tile.picture;
    mystery.imageGameMysteryTile = tile.game.picture();
    mystery.eventClickScript = &tile.pointer;
    tile.tile.onClick([&mystery, &music = tile.music] {
        music.PlaySoundEffect();
        mystery.ClickMysteryButton();
    });
}
}  // namespace

const GameDescriptor& shrinkGame() {
    static const GameDescriptor game{
        .number = 9,
        .title = Text::game9_title,
        .line = Text::game9_line,
        .description = Text::game9_tile_description,
        .tutorial = Text::game9_tutorial,
        .tip = Text::game9_tip,
        .picture = "img/game9.webp",
        .lists = {{Lists::reglesFR, Lists::reglesEN}},
        .screen = {.turn = Text::game9_turn,
                   .card = "textRegle",
                   .cardCaption = Text::game9_card,
                   .cardLook = "card-text card-long",
                   .action = "NextPlayer",
                   .actionCaption = Text::game9_action},
        .build = build,
        .tile = tile,
    };
    return game;
}
