#include <numbers>
#include <string>

#include "../../engine/SceneObject.h"
#include "../../engine/Trigonometry.h"
#include "../../engine/widgets/Button.h"
#include "../../engine/widgets/Image.h"
#include "../../engine/widgets/Label.h"
#include "../../engine/widgets/LiveRegion.h"
#include "../../engine/widgets/ModalWindow.h"
#include "../../players/IndividualScoreManager.h"
#include "../../players/ScoreManager.h"
#include "../../scenes/GameScreen.h"
#include "../../scenes/SceneKit.h"
#include "../../shell/MusicController.h"
#include "../Timer.h"
#include "AiguilleController.h"
#include "GageController.h"
#include "MarkerNames.h"
#include "PlayerManagerGame2.h"
#include "TourManagerGame2.h"

using namespace SceneKit;

namespace {

// The board's geometry, in CSS pixels from its centre (the sheet sizes the board to match).
constexpr float markerRadius = 96;
constexpr float tipRadius = 58;

// The board: the circle picture, one block of markers per player count (2 to 8), each marker
// named with its player's number at its place around the circle, clockwise from the top, and
// the arrow turning about the centre with its tip.
void buildBoard(SceneObject& parent, PlayerManagerGame2& board, TourManagerGame2& designation,
                AiguilleController& needle, MarkerNames& names) {
    SceneObject& area = box(parent, "board", "board");
    board.circle = &box(area, "circle", "board-circle").addComponent<Image>();
    for (int count = 2; count <= 8; ++count) {
        const auto entry = static_cast<std::size_t>(count - 2);
        board.circles[entry] = "img/board" + std::to_string(count) + ".svg";
        SceneObject& block = box(area, "blockPlayers" + std::to_string(count), "marker-block");
        // Every block has its markers 1 to count, each with its number and name.
        block.holdOwnNames();
        board.blocksNamePlayer[entry] = &block;
        for (int player = 1; player <= count; ++player) {
            const double angle = (player - 1) * 2 * std::numbers::pi / count;
            SceneObject& marker = box(block, std::to_string(player), "marker");
            marker.holdOwnNames();
            marker.setPosition({static_cast<float>(markerRadius * Trigonometry::sine(angle)),
                                static_cast<float>(-markerRadius * Trigonometry::cosine(angle))});
            label(marker, "numberPlayer", std::to_string(player), "marker-number");
            names.names[entry][static_cast<std::size_t>(player - 1)] = &label(marker, "namePlayer", "", "marker-name");
        }
    }
    SceneObject& arrow = box(area, "aiguille", "aiguille");
    arrow.setRotation(0);
    box(arrow, "arrowPicture", "arrow-picture").addComponent<Image>("img/arrow.svg");
    SceneObject& tip = box(arrow, "boutDeLaFleche", "arrow-tip");
    tip.setPosition({0, -tipRadius});
    needle.aiguille = &arrow;
    designation.boutDeLaFleche = &tip;
}

void build(const GameScreen& screen) {
    LanguageManager& language = screen.language;
    auto& needle = screen.logic.addComponent<AiguilleController>();
    auto& gage = screen.logic.addComponent<GageController>();
    auto& timer = screen.logic.addComponent<Timer>();
    auto& score = screen.logic.addComponent<ScoreManager>();
    auto& board = screen.logic.addComponent<PlayerManagerGame2>();
    auto& designation = screen.logic.addComponent<TourManagerGame2>();
    auto& markerNames = screen.logic.addComponent<MarkerNames>();
    auto& names = screen.logic.addComponent<IndividualScoreManager>();
    score.needConditionToAddScore = true;
    designation.nameOfActualPlayer = screen.playerName;

    buildBoard(screen.body, board, designation, needle, markerNames);
    ScoreBoardParts scores = scoreBoard(screen.body, language, false, "scoresText");
    score.scoresText = scores.scores;
    names.textPlayers = scores.textPlayers;

    // The challenge window: the player picked, the theme, the letter, the countdown and the
    // answers. It is what a screen reader hears once the arrow stops; the name that follows
    // the arrow while it spins is not.
    ModalWindow& panel = window(screen.root, language, "panelGage", Text::game2_challenge);
    gage.panelGage = &panel;
    SceneObject& challenge = box(body(panel), "challenge", "challenge");
    gage.namePlayer = &label(challenge, "namePlayerGage", "", "challenge-player");
    const auto themeCaption = bilingual(challenge, language, "themeCaption", Text::game2_theme, "card-caption");
    gage.themeTexte = &label(challenge, "themeTexte", "", "challenge-theme");
    const auto letterCaption = bilingual(challenge, language, "letterCaption", Text::game2_letter, "card-caption");
    gage.lettreTexte = &label(challenge, "lettreTexte", "", "challenge-letter");
    screen.announcer.parts = {gage.namePlayer,   themeCaption[0],  themeCaption[1], gage.themeTexte,
                              letterCaption[0], letterCaption[1], gage.lettreTexte};
    SceneObject& chrono = box(body(panel), "chrono", "chrono in-window");
    timer.chronoText = &label(chrono, "chronoText", "", "chrono-text");
    timer.timeUp = &bilingualText(chrono, language, "timeUp", Text::game2_time_up, "time-up").object();
    timer.timeUp->setActive(false);

    // An answer scores the designated player (a win counts once per stop of the needle), puts
    // the answers away with the countdown and closes the window.
    SceneObject& answers = box(body(panel), "answers", "answers timed-answers");
    Button& no = button(answers, "buttonNo", "secondary", {});
    bilingual(no.object(), language, "noCaption", Text::game2_no);
    Button& yes = button(answers, "buttonYes", "primary", {});
    bilingual(yes.object(), language, "yesCaption", Text::game2_yes);
    auto answer = [&score, &timer, &panel, &yes, &no, &music = screen.music](bool won) {
        score.takeCurrentPlayer();
        score.NextPlayer(won);
        yes.object().setActive(false);
        no.object().setActive(false);
        timer.ResetChrono();
        panel.close();
        music.PlaySoundEffect();
    };
    yes.onClick([answer] { answer(true); });
    no.onClick([answer] { answer(false); });
    yes.object().setActive(false);
    no.object().setActive(false);
    needle.buttonYes = &yes.object();
    needle.buttonNo = &no.object();

    // A new spin puts away the answers of the last one, so none is given while the arrow turns.
    screen.onAction([&needle, &yes, &no] {
        yes.object().setActive(false);
        no.object().setActive(false);
        needle.StartRotation();
    });
}

}  // namespace

const GameDescriptor& themeLetterGame() {
    static const GameDescriptor game{
        .number = 2,
        .title = Text::game2_title,
        .line = Text::game2_line,
        .description = Text::game2_description,
        .tutorial = Text::game2_tutorial,
        .tip = Text::game2_tip,
        .picture = "img/game2.webp",
        .lists = {},
        .screen = {.turn = Text::game2_turn,
                   .playerName = "nameOfActualPlayer",
                   .action = "StartRotation",
                   .actionCaption = Text::game2_action},
        .build = build,
    };
    return game;
}
