/*
 * Describes the riddle game and wires its screen. The descriptor supplies two lists, riddles and
 * answers, which the build function gives to one Game13Controller. The answer gets its own card,
 * with a control that shows it, while the screen's action control asks the controller for the next
 * riddle.
 */
#include "../../engine/SceneObject.h"
#include "../../engine/widgets/Button.h"
#include "../../engine/widgets/Label.h"
#include "../../engine/widgets/LiveRegion.h"
#include "../../scenes/GameScreen.h"
#include "../../scenes/SceneKit.h"
#include "../../shell/MusicController.h"
#include "Game13Controller.h"
#include "RiddlesLists.h"

using namespace SceneKit;

namespace {
void build(const GameScreen& screen) {
    auto& game = screen.logic.addComponent<Game13Controller>();
    // The indexes follow the order of .lists in the descriptor below: 0 is the riddles, 1 the
    // answers. Swapping one without the other would show answers as riddles.
    game.riddles = screen.game.list(0);
    game.answers = screen.game.list(1);
    game.questionText = screen.card;

    // The answer's card: the reveal control, and the answer under it once asked for.
    SceneObject& answer = box(screen.body, "answerCard", "card answer-card");
    Button& reveal = button(answer, "ShowAnswer", "secondary", [&game, &music = screen.music] {
        // The label is made after this button, so the lambda reads it through the controller at
        // the time of the tap instead of capturing it now.
        if (game.reponseText) game.reponseText->object().setActive(true);
        music.PlaySoundEffect();
    });
    bilingual(reveal.object(), screen.language, "showAnswerCaption", Text::game13_reveal);
    game.reponseText = &label(answer, "reponseText", "", "card-text answer-text");
    // Hidden from the start, so the first riddle appears without its answer.
    game.reponseText->object().setActive(false);
    screen.announcer.parts.push_back(game.reponseText);
    screen.onAction([&game] { game.ShowRandomQuestion(); });
}
}  // namespace

const GameDescriptor& riddlesGame() {
    static const GameDescriptor game{
        .number = 13,
        .title = Text::game13_title,
        .line = Text::game13_line,
        .description = Text::game13_description,
        .tutorial = Text::game13_tutorial,
        .tip = Text::game13_tip,
        .picture = "img/game13.webp",
        .lists = {{Lists::devinettesFR, Lists::devinettesEN}, {Lists::reponsesFR, Lists::reponsesEN}},
        .screen = {.card = "questionText",
                   .cardCaption = Text::game13_card,
                   .cardLook = "card-text card-long card-riddle",
                   .action = "ShowRandomQuestion",
                   .actionCaption = Text::game13_action},
        .build = build,
    };
    return game;
}
