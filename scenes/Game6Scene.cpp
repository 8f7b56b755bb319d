/*
 * Lays out game 6, where one player guesses a character from the others' clues and the score is
 * kept by hand. The built screen supplies the name label, the card and the next button, and a
 * point board is added to it. Both the board's +1 buttons and the next button lead to the same
 * controller.
 */
#include "../engine/SceneObject.h"
#include "../games/draw/Game6Controller.h"
#include "AppScenes.h"
#include "GameScreen.h"

void buildGame6(SceneObject& root) {
    GameScreenTexts texts;
    texts.game = 6;
    texts.tutorialFR =
        "Ce qu'il faut : au moins deux joueurs.\n\n"
        "Le joueur dont le nom s'affiche doit deviner le personnage : il ne regarde pas l'écran ! Les autres le font "
        "deviner avec des indices ou des mimes, sans dire son nom.\n\n"
        "Trouvé ? Celui qui a deviné appuie sur son +1. Puis « Joueur suivant » donne un nouveau personnage au joueur "
        "suivant.\n\n"
        "Le jeu n'a pas de fin : le meilleur score gagne quand vous arrêtez.";
    texts.tutorialEN =
        "What you need: at least two players.\n\n"
        "The player whose name is shown has to guess the character, so they don't look at the screen! The others "
        "give clues or mime it, without saying the name.\n\n"
        "Got it? The guesser taps their +1. Then \"Next player\" deals a new character to the next player.\n\n"
        "The game has no end: the highest score wins when you stop.";
    texts.tipFR = "Astuce : commencez par des indices larges (réel ou inventé ? homme ou femme ?), puis resserrez.";
    texts.tipEN = "Tip: start with broad clues (real or fictional? man or woman?) and narrow it down.";
    texts.turnFR = "Au tour de";
    texts.turnEN = "Now guessing";
    texts.cardName = "textPersonnage";
    texts.cardFR = "À faire deviner";
    texts.cardEN = "Make them guess";
    texts.actionName = "NextPlayer";
    // The tutorials name this button by its caption, so the two texts must stay the same.
    texts.actionFR = "Joueur suivant";
    texts.actionEN = "Next player";
    GameScreen screen = buildGameScreen(root, texts);

    auto& game = screen.logic.addComponent<Game6Controller>();
    game.textNamePlayer = screen.playerName;
    game.textPersonnage = screen.card;
    // A +1 passes its own player's number to the controller, so the point doesn't depend on whose
    // turn is shown. Scoring and moving on are separate taps, in the order the tutorial gives: +1
    // first, then the next player.
    SceneKit::ScoreBoardParts board = screen.pointBoard([&game](int player) { game.AddScore(player); });
    // The three lists are handed over together because they share one index: the name, score and
    // button at index 2 all belong to player 3.
    game.textPlayers = board.textPlayers;
    game.textScores = board.scores;
    game.buttonScores = board.buttons;
    screen.onAction([&game] { game.NextPlayer(); });
}
