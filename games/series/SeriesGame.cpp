#include <string>

#include "../../engine/SceneObject.h"
#include "../../engine/widgets/Button.h"
#include "../../engine/widgets/Label.h"
#include "../../engine/widgets/LiveRegion.h"
#include "../../players/IndividualScoreManager.h"
#include "../../scenes/GameScreen.h"
#include "../../scenes/SceneKit.h"
#include "../../shell/MusicController.h"
#include "Game10Controller.h"
#include "SeriesLists.h"

using namespace SceneKit;

namespace {
void build(const GameScreen& screen) {
    LanguageManager& language = screen.language;
    auto& game = screen.logic.addComponent<Game10Controller>();
    auto& players = screen.logic.addComponent<IndividualScoreManager>();
    game.actions = screen.game.list(0);
    game.conditions = screen.game.list(1);
    game.specials = screen.game.list(2);

    // The rules of the series so far, one slot each, hidden until its series starts; a new
    // series is said with all of them.
    SceneObject& rules = box(screen.body, "rulesCard", "card rules-card");
    for (Label* caption : bilingual(rules, language, "rulesCaption", Text::game10_card, "card-caption"))
        screen.announcer.parts.push_back(caption);
    for (std::size_t i = 0; i < 4; ++i) {
        Label& slot = label(rules, "reglesText" + std::to_string(i + 1), "", "card-text rule-slot");
        slot.object().setActive(false);
        game.reglesText[i] = &slot.object();
        screen.announcer.parts.push_back(&slot);
    }

    // Each player's lives, starting at 3, and the control that takes one away, read out with
    // whose life it takes; the roster's players only. The board follows the primary control,
    // which never stands over it.
    SceneObject& board = box(screen.root, "livesBoard", "score-board with-buttons lives-board after-action");
    bilingual(board, language, "livesCaption", Text::game10_lives, "lives-caption");
    for (int player = 1; player <= 8; ++player) {
        const auto i = static_cast<std::size_t>(player - 1);
        const std::string n = std::to_string(player);
        players.textPlayers[i] = &label(board, "textPlayers" + n, "", "score-name").object();
        game.textsScores[i] = &label(board, "textsScores" + n, "3", "score-value");
        Button& lose = button(board, "LostALife" + n, "score-button", [&game, &music = screen.music, player] {
            game.LostALife(player);
            music.PlaySoundEffect();
        });
        lose.object().addComponent<Label>("−1");
        players.textScores.push_back(game.textsScores[i]);
        players.buttonScores.push_back(&lose.object());
    }
    players.buttonName = Text::game10_lose_life;
    screen.onAction([&game] { game.NextSeries(); });
}
}  // namespace

const GameDescriptor& seriesGame() {
    static const GameDescriptor game{
        .number = 10,
        .title = Text::game10_title,
        .line = Text::game10_line,
        .description = Text::game10_description,
        .tutorial = Text::game10_tutorial,
        .tip = Text::game10_tip,
        .picture = "img/game10.webp",
        .lists = {{Lists::reglesSerieFR, Lists::reglesSerieEN},
                  {Lists::nombresFR, Lists::nombresEN},
                  {Lists::reglesSpecialsFR, Lists::reglesSpecialsEN}},
        .screen = {.action = "NextSeries", .actionCaption = Text::game10_action},
        .build = build,
    };
    return game;
}
