/*
 * Lays out game 5, where one player guesses an adjective that the others act out. The texts must
 * be complete before buildGameScreen, which makes the name label, the card and the button from
 * them. The controller then receives the two labels, and a tap on the button calls its NextPlayer.
 */
#include "../engine/SceneObject.h"
#include "../games/draw/Game5Controller.h"
#include "AppScenes.h"
#include "GameScreen.h"

void buildGame5(SceneObject& root) {
    GameScreenTexts texts;
    texts.game = 5;
    texts.tutorialFR =
        "Ce qu'il faut : au moins deux joueurs.\n\n"
        "Le joueur dont le nom s'affiche doit deviner l'adjectif : il ne regarde pas l'écran ! Les autres le "
        "lisent en silence.\n\n"
        "Il leur demande de répondre à une question ou de faire une action (par exemple conduire une voiture), et "
        "ils s'exécutent à la manière de l'adjectif.\n\n"
        "Adjectif trouvé ou abandonné ? Appuyez sur « Joueur suivant ». Le jeu n'a pas de fin : arrêtez quand vous "
        "voulez.";
    texts.tutorialEN =
        "What you need: at least two players.\n\n"
        "The player whose name is shown has to guess the adjective, so they don't look at the screen! Everyone "
        "else reads it in silence.\n\n"
        "They ask the others to answer a question or to act something out (driving a car, say), and the others do "
        "it in the manner of the adjective.\n\n"
        "Found it, or given up? Tap \"Next player\". The game has no end: stop whenever you like.";
    texts.tipFR = "Astuce : posez des questions ouvertes, comme « Raconte-moi ta journée ». Elles trahissent mieux l'humeur.";
    texts.tipEN = "Tip: ask open questions such as \"Tell me about your day\". They give the mood away better.";
    // The named player is the one who must not look at the card, so the English caption says who
    // is guessing rather than whose turn it is.
    texts.turnFR = "Au tour de";
    texts.turnEN = "Now guessing";
    texts.cardName = "textAdverbe";
    texts.cardFR = "À faire deviner";
    texts.cardEN = "Make them guess";
    texts.actionName = "NextPlayer";
    // Both tutorials quote this caption, so a change of wording here has to be made there too.
    texts.actionFR = "Joueur suivant";
    texts.actionEN = "Next player";
    GameScreen screen = buildGameScreen(root, texts);

    auto& game = screen.logic.addComponent<Game5Controller>();
    game.textNamePlayer = screen.playerName;
    game.textAdverbe = screen.card;
    // A found adjective and an abandoned one end the turn in the same way, as no score is wired up
    // here, so one button is enough.
    screen.onAction([&game] { game.NextPlayer(); });
}
