/*
 * Lays out game 9, where the named patient answers questions while keeping to a secret rule.
 * buildGameScreen turns the texts into the name label, the rule card and the button. The
 * controller receives both labels, and the button calls its NextPlayer when a patient is done.
 */
#include "../engine/SceneObject.h"
#include "../games/draw/Game9Controller.h"
#include "AppScenes.h"
#include "GameScreen.h"

void buildGame9(SceneObject& root) {
    GameScreenTexts texts;
    texts.game = 9;
    texts.tutorialFR =
        "Ce qu'il faut : au moins trois joueurs.\n\n"
        "Un joueur est le Psy. À chaque tour, le patient nommé à l'écran lit sa règle sans que le Psy la voie, puis "
        "répond à ses questions en la respectant.\n\n"
        "Le Psy doit trouver la « maladie » du patient. Trouvée, ou le Psy donne sa langue au chat ? Appuyez sur "
        "« Patient suivant ».\n\n"
        "Changez de Psy quand vous voulez ; le jeu n'a pas de fin.";
    texts.tutorialEN =
        "What you need: at least three players.\n\n"
        "One player is the Psychologist. Each turn, the patient named on screen reads their rule without the "
        "Psychologist seeing it, then answers the Psychologist's questions while keeping to it.\n\n"
        "The Psychologist must find the patient's \"condition\". Found it, or given up? Tap \"Next patient\".\n\n"
        "Swap Psychologists whenever you like; the game has no end.";
    texts.tipFR = "Astuce : Psy, posez des questions du quotidien (« Que mangez-vous le matin ? ») : les règles s'y trahissent vite.";
    texts.tipEN = "Tip: Psychologist, ask everyday questions (\"What do you eat for breakfast?\"): rules soon give themselves away.";
    // The word is the same in both languages, so this pair is a real translation and not a caption
    // left undone.
    texts.turnFR = "Patient";
    texts.turnEN = "Patient";
    texts.cardName = "textRegle";
    texts.cardFR = "Votre règle";
    texts.cardEN = "Your rule";
    // Rules are phrases rather than single words, so the card adds the card-long look.
    texts.cardLook = "card-text card-long";
    texts.actionName = "NextPlayer";
    // Both tutorials tell players to tap this caption, so they must be changed with it.
    texts.actionFR = "Patient suivant";
    texts.actionEN = "Next patient";
    GameScreen screen = buildGameScreen(root, texts);

    auto& game = screen.logic.addComponent<Game9Controller>();
    game.textNamePlayer = screen.playerName;
    game.textRegle = screen.card;
    // The Psychologist is chosen by the group and isn't recorded here: the button just moves on to
    // another patient, whether the rule was found or given up.
    screen.onAction([&game] { game.NextPlayer(); });
}
