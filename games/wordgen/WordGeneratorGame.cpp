/*
 * Builds the screen of game 4: a card of six word labels, two buttons that change how many show,
 * and an action that draws new words. Each label goes both to the component that sets its text
 * and, as its SceneObject, to the one that shows or hides it, so both lists keep the same slot
 * order. The descriptor carries the build function along with the paths of both word lists.
 */
#include "../../engine/SceneObject.h"
#include "../../engine/widgets/Button.h"
#include "../../engine/widgets/Label.h"
#include "../../engine/widgets/LiveRegion.h"
#include "../../scenes/GameScreen.h"
#include "../../shell/MusicController.h"
#include "GenerateWord.h"
#include "ManageNumerWordsGame4.h"

using namespace SceneKit;

namespace {
// Word slots: enough for a round of charades at one go, few enough to read across a table.
constexpr int slots = 6;

void build(const GameScreen& screen) {
    screen.root.addClass("word-generator");
    auto& words = screen.logic.addComponent<GenerateWord>();
    auto& count = screen.logic.addComponent<ManageNumerWordsGame4>();

    SceneObject& card = box(screen.body, "wordCard", "card word-card");
    for (int slot = 1; slot <= slots; ++slot) {
        Label& word = label(card, "wordText" + std::to_string(slot), "", "word-slot");
        // Only slot 1 starts active, which matches the numberOfWords of 1 that the counting
        // component starts from.
        word.object().setActive(slot == 1);
        words.wordText.push_back(&word);
        screen.announcer.parts.push_back(&word);
        count.wordsText.push_back(&word.object());
    }

    SceneObject& controls = box(screen.body, "wordCount", "word-count");
    // The click handlers run after this call has returned, so they capture a pointer to the
    // controller, not the screen parameter.
    MusicController* sound = &screen.music;
    Button& fewer = button(controls, "RemoveWord", "secondary", [&count, sound] {
        count.RemoveWord();
        sound->PlaySoundEffect();
    });
    bilingual(fewer.object(), screen.language, "RemoveWordCaption", Text::game4_fewer);
    Button& more = button(controls, "AddWord", "secondary", [&count, sound] {
        count.AddWord();
        sound->PlaySoundEffect();
    });
    bilingual(more.object(), screen.language, "AddWordCaption", Text::game4_more);

    // The draw covers hidden slots too, so AddWord can reveal a slot without a new draw.
    screen.onAction([&words] { words.GenerateRandomWord(); });
}
}  // namespace

const GameDescriptor& wordGeneratorGame() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const GameDescriptor game{
        .number = 4,
        .title = Text::game4_title,
        .line = Text::game4_line,
        .description = Text::game4_description,
        .tutorial = Text::game4_tutorial,
        .tip = Text::game4_tip,
        .picture = "img/game4.webp",
        .files = {GenerateWord::frenchFile, GenerateWord::englishFile},
        .screen = {.action = "GenerateRandomWord", .actionCaption = Text::game4_action},
        .build = build,
    };
    return game;
}
