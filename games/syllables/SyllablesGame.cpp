#include <string>

#include "../../engine/SceneObject.h"
#include "../../engine/widgets/Button.h"
#include "../../engine/widgets/Label.h"
#include "../../players/IndividualScoreManager.h"
#include "../../players/PlayerManager.h"
#include "../../scenes/GameScreen.h"
#include "../../scenes/SceneKit.h"
#include "../../shell/MusicController.h"
#include "../../shell/NextControl.h"
#include "../Timer.h"
#include "../songs/SongPanel.h"
#include "SyllableManager.h"

using namespace SceneKit;

namespace {
void build(const GameScreen& screen) {
    LanguageManager& language = screen.language;
    auto& players = screen.logic.addComponent<PlayerManager>();
    auto& syllables = screen.logic.addComponent<SyllableManager>();
    auto& timer = screen.logic.addComponent<Timer>();
    auto& names = screen.logic.addComponent<IndividualScoreManager>();
    players.nameOfActualPlayer = screen.playerName;
    syllables.textSyllables = screen.card;

    SceneObject& round = box(screen.body, "round", "round");
    players.toursText = &label(round, "toursText", "", "round-label");

    // The countdown: the seconds left, the control that starts a full countdown, and the
    // notice that the time is up.
    SceneObject& chrono = box(screen.body, "chrono", "chrono");
    timer.chronoText = &label(chrono, "chronoText", "", "chrono-text");
    Button& go = button(chrono, "StartCountDown", "secondary", [&timer, &music = screen.music] {
        timer.ResetChrono();
        timer.StartCountDown();
        music.PlaySoundEffect();
    });
    bilingual(go.object(), language, "startCountDownCaption", Text::game1_start);
    screen.next.controls.push_back(&go.object());
    timer.timeUp = &bilingualText(chrono, language, "timeUp", Text::game1_time_up, "time-up").object();
    timer.timeUp->setActive(false);

    // A found or missed song ends the turn: the countdown stops, the point (if any) goes to the
    // player whose turn it was, and the next player gets a chain drawn for the new round.
    SceneObject& answers = box(screen.body, "answers", "answers timed-answers");
    auto endTurn = [&players, &syllables, &timer, &music = screen.music](bool won) {
        timer.ResetChrono();
        players.NextPlayer(won);
        syllables.SetRandomSyllable();
        music.PlaySoundEffect();
    };
    Button& lost = button(answers, "buttonPerdu", "secondary", [endTurn] { endTurn(false); });
    bilingual(lost.object(), language, "lostCaption", Text::game1_lost);
    Button& won = button(answers, "buttonGagne", "primary", [endTurn] { endTurn(true); });
    bilingual(won.object(), language, "wonCaption", Text::game1_won);

    ScoreBoardParts board = scoreBoard(screen.body, language, false, "scoresText");
    players.scoresText = board.scores;
    names.textPlayers = board.textPlayers;

    // The song list: songs for the singer to make the others guess.
    songPanel(screen.body, language, &screen.music);
}
}  // namespace

const GameDescriptor& syllablesGame() {
    static const GameDescriptor game{
        .number = 1,
        .title = Text::game1_title,
        .line = Text::game1_line,
        .description = Text::game1_description,
        .tutorial = Text::game1_tutorial,
        .tip = Text::game1_tip,
        .picture = "img/game1.webp",
        .lists = songLists(),
        .screen = {.turn = Text::turn_caption,
                   .playerName = "nameOfActualPlayer",
                   .card = "textSyllables",
                   .cardCaption = Text::game1_card},
        .build = build,
    };
    return game;
}
