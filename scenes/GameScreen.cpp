#include "GameScreen.h"

#include <memory>

#include "../engine/EngineContext.h"
#include "../engine/SceneManager.h"
#include "../engine/SceneObject.h"
#include "../engine/World.h"
#include "../engine/services/Log.h"
#include "../engine/widgets/Button.h"
#include "../engine/widgets/Image.h"
#include "../engine/widgets/Label.h"
#include "../engine/widgets/LiveRegion.h"
#include "../engine/widgets/ModalWindow.h"
#include "../engine/widgets/NotificationPopup.h"
#include "../shell/ConseilsManager.h"
#include "../shell/GameController.h"
#include "../shell/LanguageManager.h"
#include "../shell/MusicController.h"
#include "../shell/NextControl.h"
#include "../shell/SceneNames.h"
#include "../shell/ShowTutorial.h"
#include "../texts/GameTextsFile.h"
#include "GameRegistry.h"
#include "SceneKit.h"
#include "SoundControls.h"

using namespace SceneKit;

// Does nothing on a screen without a primary control. The handler copies a pointer to the music
// object instead of capturing this, because the GameScreen is returned by value and may be gone
// when the button is pressed.
void GameScreen::onAction(Callback<void()> run) const {
    if (!action) return;
    MusicController* sound = &music;
    action->onClick([run = std::move(run), sound] {
        run();
        sound->PlaySoundEffect();
    });
}

void GameScreen::onPoint(Callback<void(int)> addPoint) const {
    MusicController* sound = &music;
    // One action for the eight point buttons.
    const auto shared = std::make_shared<Callback<void(int)>>(std::move(addPoint));
    // Slots count from 0 and players from 1, so player 8 uses slot 7. A null slot is skipped,
    // which lets a game without point buttons call this too.
    for (int player = 1; player <= 8; ++player)
        if (SceneObject* point = board.buttons[static_cast<std::size_t>(player - 1)])
            point->getComponent<Button>()->onClick([shared, sound, player] {
                (*shared)(player);
                sound->PlaySoundEffect();
            });
}

void GamesModule::SceneBuilder::operator()(SceneObject& root) const {
    // The game's own texts came with its files (the native build compiles them in, and its file
    // brings none). A file missing or damaged leaves them empty, and the game opens all the same.
    const EngineContext& context = root.world().context();
    const std::string* texts = context.scenes.file(GameTextsFile::path(entry->number()));
    if (!texts || !Texts::land(*texts))
        context.services.log.write("The texts of game " + std::to_string(entry->number()) + " could not be read");
    const GameScreen screen = buildGameScreen(root, *entry);
    if (entry->game->build) entry->game->build(screen);
}

GameScreen buildGameScreen(SceneObject& root, const GameEntry& entry) {
    const GameDescriptor& game = *entry.game;
    const GameScreenParts& parts = game.screen;
    root.addClass("game");
    buildMusicObject(root);
    SceneObject& logic = box(root, "Game", "logic");
    auto& navigation = logic.addComponent<GameController>();
    auto& language = logic.addComponent<LanguageManager>();
    auto& tutorial = logic.addComponent<ShowTutorial>();
    auto& tips = logic.addComponent<ConseilsManager>();
    auto& next = logic.addComponent<NextControl>();
    std::vector<const Label*> heard;

    SceneObject& bar = box(root, "topBar", "top-bar");
    iconButton(bar, "GoHome", "back", "img/back.svg", language, Text::game_home,
               [&navigation] { navigation.GoToScene(SceneNames::home); });
    bilingual(bar, language, "title", entry.title(), "game-title", 1);
    MusicController& music = buildSoundControls(bar, language);

    Label* playerName = nullptr;
    if (parts.turn) {
        SceneObject& turn = box(root, "turn", "turn");
        for (Label* caption : bilingual(turn, language, "turnCaption", *parts.turn, "turn-caption")) heard.push_back(caption);
        playerName = &label(turn, parts.playerName, "", "player-name");
        heard.push_back(playerName);
    }
    Label* cardText = nullptr;
    Label* secondText = nullptr;
    if (!parts.card.empty()) {
        SceneObject& card = box(root, "card", "card");
        box(card, "cardPicture", "card-picture").addComponent<Image>(entry.picture());
        if (parts.cardCaption)
            for (Label* caption : bilingual(card, language, "cardCaption", *parts.cardCaption, "card-caption"))
                heard.push_back(caption);
        cardText = &label(card, parts.card, "", parts.cardLook);
        heard.push_back(cardText);
        if (!parts.secondCard.empty()) heard.push_back(secondText = &label(card, parts.secondCard, "", parts.cardLook));
    }
    Button* action = nullptr;
    const auto addAction = [&] {
        if (parts.action.empty()) return;
        action = &button(root, parts.action, "primary", {});
        if (parts.actionCaption) bilingual(action->object(), language, parts.action + "Caption", *parts.actionCaption);
        next.controls.push_back(&action->object());
    };
    // A board of point buttons comes after the primary control, which keeps to the foot of the
    // screen only while the card above it is read: it never stands over a point button, and
    // scrolling the board into sight brings the control with it.
    if (parts.scoreBoard) addAction();
    SceneObject& gameBody = box(root, "gameBody", parts.scoreBoard ? "game-body after-action" : "game-body");
    SceneKit::ScoreBoardParts board;
    if (parts.scoreBoard) board = scoreBoard(gameBody, language, true);
    if (!parts.scoreBoard) addAction();

    // The tutorial opens on the first visit; closing it starts the tip's clock, shows the
    // help control that opens it again and hands the focus to the game's next control (opened
    // again from the help control, it gives the focus back there).
    ModalWindow& panel = window(root, language, "panelTutorial", Text::tutorial_title);
    bilingualText(body(panel), language, "textTutorial", game.tutorial, "tutorial-text");
    auto fromHelp = std::make_shared<bool>(false);
    Button& help = iconButton(bar, "ShowTutorial", "", "img/help.svg", language, Text::tutorial_title,
                              [&panel, &tips, fromHelp] {
                                  tips.SetPanelTutorialState(true);
                                  *fromHelp = true;
                                  panel.open();
                              });
    help.object().setActive(false);
    Button& gotIt = button(body(panel), "CloseTutorial", "primary", [&panel] { panel.close(); });
    bilingual(gotIt.object(), language, "closeTutorialCaption", Text::tutorial_close);
    panel.onClosed([&tips, &help, &next, fromHelp] {
        help.object().setActive(true);
        tips.SetPanelTutorialState(false);
        if (!*fromHelp) next.focus();
        *fromHelp = false;
    });
    tutorial.actualGame = game.number;
    tutorial.panelTutorial = &panel;
    tutorial.othersObjects = {&help.object()};

    SceneObject& tip = box(root, "popupConseil", "popup tip");
    tip.setActive(false);
    tips.popup = &tip.addComponent<NotificationPopup>(8.0);
    // The tip's place in the page is kept until it has shown; once it closes the place goes, and
    // what moves up into it ignores taps for a moment, as what a closing window uncovers does.
    tips.popup->onClosed([&tip, &root] {
        tip.addClass("closed");
        root.noteUncovered();
    });
    tips.textConseil = &label(tip, "textConseil", "", "tip-text");
    tips.conseilDebutFR = std::string(Texts::french(game.tip));
    tips.conseilDebutEN = std::string(Texts::english(game.tip));

    // Out of sight: the labels it follows are what the players see.
    auto& announcer = box(root, "announcer", "live-region").addComponent<LiveRegion>();
    announcer.parts = std::move(heard);

    return GameScreen{game,     root,       logic,    language,   navigation, music, tips,     gameBody,
                      playerName, cardText, secondText, action,   board,      announcer, next};
}
