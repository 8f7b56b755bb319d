/*
 * Lays out game 14: a card with two words and a button that draws another pair. The texts are
 * filled in first because buildGameScreen makes the widgets from them. The controller is then
 * added to the screen's logic object, given its two labels and tied to the button.
 */
#include "../engine/SceneObject.h"
#include "../engine/widgets/Label.h"
#include "../games/draw/Game14Controller.h"
#include "AppScenes.h"
#include "GameScreen.h"
#include "SceneKit.h"

void buildGame14(SceneObject& root) {
    GameScreenTexts texts;
    texts.game = 14;
    texts.tutorialFR =
        "Ce qu'il faut : au moins deux joueurs, et de l'imagination.\n\n"
        "Deux mots s'affichent. Inventez à tour de rôle une histoire, une phrase, un dessin ou un mime qui les "
        "relie.\n\n"
        "Le groupe choisit la meilleure idée. « Deux autres mots » en tire une nouvelle paire.\n\n"
        "Le jeu n'a pas de fin : arrêtez quand vous voulez.";
    texts.tutorialEN =
        "What you need: at least two players, and some imagination.\n\n"
        "Two words appear. Take turns making up a story, a sentence, a drawing or a mime that links them.\n\n"
        "The group picks the best idea. \"Two new words\" draws another pair.\n\n"
        "The game has no end: stop whenever you like.";
    texts.tipFR = "Astuce : plus le lien est inattendu, plus il fait rire.";
    texts.tipEN = "Tip: the less expected the link, the bigger the laugh.";
    // The whole group plays at once, so no turn is announced and the turn captions stay unset.
    texts.turn = false;
    texts.cardName = "textTOP";
    texts.cardFR = "Vos deux mots";
    texts.cardEN = "Your two words";
    texts.actionName = "Generate2Words";
    texts.actionFR = "Deux autres mots";
    texts.actionEN = "Two new words";
    GameScreen screen = buildGameScreen(root, texts);

    auto& game = screen.logic.addComponent<Game14Controller>();
    game.textTOP = screen.card;
    // The built screen offers one card label, which takes the first word. The second label is
    // added to the same parent, so both words sit in one card.
    game.textBOT = &SceneKit::label(*screen.card->object().parent(), "textBOT", "", "card-text");
    screen.onAction([&game] { game.Generate2Words(); });
}
