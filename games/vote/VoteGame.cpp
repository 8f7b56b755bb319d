#include <algorithm>
#include <string>

#include "../../engine/SceneObject.h"
#include "../../engine/World.h"
#include "../../engine/widgets/Button.h"
#include "../../engine/widgets/Label.h"
#include "../../engine/widgets/LiveRegion.h"
#include "../../engine/widgets/ModalWindow.h"
#include "../../players/IndividualScoreManager.h"
#include "../../scenes/GameScreen.h"
#include "../../scenes/SceneKit.h"
#include "../../shell/MusicController.h"
#include "../../shell/NextControl.h"
#include "Game12Controller.h"
#include "VoteLists.h"

using namespace SceneKit;

namespace {
void build(const GameScreen& screen) {
    LanguageManager& language = screen.language;
    MusicController& music = screen.music;
    auto& game = screen.logic.addComponent<Game12Controller>();
    auto& names = screen.logic.addComponent<IndividualScoreManager>();
    game.wordLists = screen.game.list(0);
    game.definitionLists = screen.game.list(1);
    game.namePlayer[0] = screen.playerName;
    game.definitionText = screen.card;
    game.buttonNext = screen.action ? &screen.action->object() : nullptr;
    // What the clue asks for, over the clue (the look orders them).
    // The six options need the room: the card shrinks to its clue.
    if (screen.card) screen.card->object().parent()->addClass("vote-card");
    if (screen.card) game.clueCaption = &label(*screen.card->object().parent(), "textClueCaption", "", "card-caption vote-clue-caption");
    auto& heard = screen.announcer.parts;
    if (game.clueCaption) heard.insert(std::find(heard.begin(), heard.end(), screen.card), game.clueCaption);

    // A voter starts on their name, never on an option: nobody sees where the last one voted.
    // With the result on screen, the next round's control follows.
    NextControl& next = screen.next;
    if (screen.playerName) next.controls.insert(next.controls.begin(), &screen.playerName->object());

    // The six options: each a button that votes for its slot, its text, and the mark that
    // names the right one with the result, beside its colour.
    SceneObject& options = box(screen.body, "options", "vote-options");
    for (int slot = 0; slot < Game12Controller::slots; ++slot) {
        const std::string n = std::to_string(slot + 1);
        Button& option = button(options, "buttonOption" + n, "vote-option", [&game, &music, &next, slot] {
            game.Voter(slot);
            if (game.showingResult()) next.focus();
            music.PlaySoundEffect();
        });
        game.optionButtons[static_cast<std::size_t>(slot)] = &option;
        game.motsText[static_cast<std::size_t>(slot)] = &label(option.object(), "motsText" + n, "", "vote-option-text");
        Label& mark = bilingualText(option.object(), language, "correctOption" + n, Text::game12_correct, "vote-correct");
        mark.object().setActive(false);
        game.correctMarks[static_cast<std::size_t>(slot)] = &mark.object();
    }

    // The hand-over: the next voter's name over the screen, until they say they have the phone.
    ModalWindow& panel = window(screen.root, language, "panelPlayer", Text::game12_hand_over);
    game.panelPlayer = &panel;
    game.namePlayer[1] = &label(body(panel), "namePlayer2", "", "player-name hand-over-name");
    bilingualText(body(panel), language, "textHandOver", Text::game12_hand_over_text, "rule");
    Button& ready = button(body(panel), "ReadyToVote", "primary", [&panel] { panel.close(); });
    bilingual(ready.object(), language, "readyToVoteCaption", Text::game12_ready);
    panel.onClosed([&next] { next.focus(); });

    // The mode: one control per mode, shown while it is the mode chosen. Its caption, which is
    // also its spoken name, names that mode and what a tap switches to. A mode chosen before
    // anyone voted deals a new round in it at once; chosen later, it applies from the next
    // round, and the caption says so.
    SceneObject& modes = box(screen.body, "modes", "vote-modes");
    // The focus moves to the button that took the place of the one pressed.
    auto setMode = [&game, &music](bool findDefinition) {
        game.SetModeGame(findDefinition);
        game.ShowButtonChangeMode();
        if (game.actualPlayer == 1 && !game.showingResult()) game.GenerateCorrectWordAndDefIndex();
        if (SceneObject* other = findDefinition ? game.buttonPutFalse : game.buttonPutVrai) other->world().focus(*other);
        music.PlaySoundEffect();
    };
    // A mode's control: the mode, the note that it waits for the next round, what a tap switches to.
    auto modeControl = [&](const std::string& name, Text mode, Text other, bool switchTo) -> SceneObject& {
        Button& control = button(modes, "button" + name, "secondary vote-mode", [setMode, switchTo] { setMode(switchTo); });
        SceneObject& caption = control.object();
        bilingual(caption, language, "mode" + name, mode, "vote-mode-now");
        Label& waiting = bilingualText(caption, language, "nextRound" + name, Text::game12_mode_next_round, "vote-mode-waiting");
        waiting.object().setActive(false);
        game.modeFromNextRound[switchTo ? 0 : 1] = &waiting.object();
        bilingual(caption, language, "caption" + name, other, "vote-mode-switch");
        return caption;
    };
    game.buttonPutVrai = &modeControl("PutVrai", Text::game12_mode_word, Text::game12_switch_to_definition, true);
    game.buttonPutFalse = &modeControl("PutFalse", Text::game12_mode_definition, Text::game12_switch_to_word, false);
    game.buttonPutFalse->setActive(false);

    ScoreBoardParts board = scoreBoard(screen.body, language, false);
    game.textScores = board.scores;
    names.textPlayers = board.textPlayers;

    screen.onAction([&game, &next] {
        game.GenerateCorrectWordAndDefIndex();
        next.focus();
    });
}
}  // namespace

const GameDescriptor& voteGame() {
    static const GameDescriptor game{
        .number = 12,
        .title = Text::game12_title,
        .line = Text::game12_line,
        .description = Text::game12_description,
        .tutorial = Text::game12_tutorial,
        .tip = Text::game12_tip,
        .picture = "img/game12.webp",
        .lists = {{Lists::motsFR, Lists::motsEN}, {Lists::definitionsFR, Lists::definitionsEN}},
        .screen = {.turn = Text::game12_turn,
                   .playerName = "namePlayer1",
                   .card = "definitionText",
                   .cardLook = "card-text card-long vote-clue",
                   .action = "buttonNext",
                   .actionCaption = Text::game12_next},
        .build = build,
    };
    return game;
}
