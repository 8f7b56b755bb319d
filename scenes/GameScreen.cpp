#include "GameScreen.h"

#include "../engine/SceneObject.h"
#include "../engine/widgets/Button.h"
#include "../engine/widgets/Image.h"
#include "../engine/widgets/Label.h"
#include "../engine/widgets/ModalWindow.h"
#include "../engine/widgets/NotificationPopup.h"
#include "../shell/ConseilsManager.h"
#include "../shell/GameController.h"
#include "../shell/LanguageManager.h"
#include "../shell/MusicController.h"
#include "../shell/SceneNames.h"
#include "../shell/ShowTutorial.h"
#include "GameCatalogue.h"
#include "SceneKit.h"
#include "SoundControls.h"

using namespace SceneKit;

void GameScreen::onAction(std::function<void()> run) const {
    if (!action) return;
    MusicController* sound = &music;
    action->onClick([run = std::move(run), sound] {
        run();
        sound->PlaySoundEffect();
    });
}

SceneKit::ScoreBoardParts GameScreen::pointBoard(std::function<void(int)> addPoint) const {
    SceneKit::ScoreBoardParts board = scoreBoard(body, language, true);
    MusicController* sound = &music;
    for (int player = 1; player <= 8; ++player)
        board.buttons[static_cast<std::size_t>(player - 1)]->getComponent<Button>()->onClick([addPoint, sound, player] {
            addPoint(player);
            sound->PlaySoundEffect();
        });
    return board;
}

GameScreen buildGameScreen(SceneObject& root, const GameScreenTexts& texts) {
    const GameEntry& entry = gameEntry(texts.game);
    root.addClass("game");
    buildMusicObject(root);
    SceneObject& logic = box(root, "Game", "logic");
    auto& navigation = logic.addComponent<GameController>();
    auto& language = logic.addComponent<LanguageManager>();
    auto& tutorial = logic.addComponent<ShowTutorial>();
    auto& tips = logic.addComponent<ConseilsManager>();

    SceneObject& bar = box(root, "topBar", "top-bar");
    iconButton(bar, "GoHome", "back", "img/back.svg", language, "Accueil", "Home",
               [&navigation] { navigation.GoToScene(SceneNames::home); });
    bilingual(bar, language, "title", std::string(entry.title.fr), std::string(entry.title.en), "game-title");
    MusicController& music = buildSoundControls(bar, root, language);

    Label* playerName = nullptr;
    if (texts.turn) {
        SceneObject& turn = box(root, "turn", "turn");
        bilingual(turn, language, "turnCaption", texts.turnFR, texts.turnEN, "turn-caption");
        playerName = &label(turn, texts.playerNameObject, "", "player-name");
    }
    Label* cardText = nullptr;
    if (!texts.cardName.empty()) {
        SceneObject& card = box(root, "card", "card");
        box(card, "cardPicture", "card-picture").addComponent<Image>(entry.picture());
        bilingual(card, language, "cardCaption", texts.cardFR, texts.cardEN, "card-caption");
        cardText = &label(card, texts.cardName, "", texts.cardLook);
    }
    SceneObject& gameBody = box(root, "gameBody", "game-body");
    Button* action = nullptr;
    if (!texts.actionName.empty()) {
        action = &button(root, texts.actionName, "primary", {});
        bilingual(action->object(), language, texts.actionName + "Caption", texts.actionFR, texts.actionEN);
    }

    // The tutorial opens on the first visit; closing it starts the tip's clock and shows the
    // help control that opens it again.
    ModalWindow& panel = window(root, language, "panelTutorial", "Comment jouer", "How to play");
    bilingualText(body(panel), language, "textTutorial", texts.tutorialFR, texts.tutorialEN, "tutorial-text");
    Button& help = iconButton(bar, "ShowTutorial", "", "img/help.svg", language, "Comment jouer", "How to play",
                              [&panel, &tips] {
                                  tips.SetPanelTutorialState(true);
                                  panel.open();
                              });
    help.object().setActive(false);
    Button& gotIt = button(body(panel), "CloseTutorial", "primary", [&panel] { panel.close(); });
    bilingual(gotIt.object(), language, "closeTutorialCaption", "C'est compris !", "Got it!");
    panel.onClosed([&tips, &help] {
        help.object().setActive(true);
        tips.SetPanelTutorialState(false);
    });
    tutorial.actualGame = texts.game;
    tutorial.panelTutorial = &panel;
    tutorial.othersObjects = {&help.object()};

    SceneObject& tip = box(root, "popupConseil", "popup tip");
    tip.setActive(false);
    tips.popup = &tip.addComponent<NotificationPopup>(8.0);
    tips.textConseil = &label(tip, "textConseil", "", "tip-text");
    tips.conseilDebutFR = texts.tipFR;
    tips.conseilDebutEN = texts.tipEN;

    return GameScreen{root, logic, language, navigation, music, tips, gameBody, playerName, cardText, action};
}
