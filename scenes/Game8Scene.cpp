/*
 * Lays out game 8, a joke duel: a card with a joke, a button for the next one and a point board.
 * The texts decide what buildGameScreen creates, so they are filled in before the call. The
 * controller is then given the card and the board's lists, and the taps on the board and the
 * button call it.
 */
#include "../engine/SceneObject.h"
#include "../games/draw/Game8Controller.h"
#include "AppScenes.h"
#include "GameScreen.h"

void buildGame8(SceneObject& root) {
    GameScreenTexts texts;
    texts.game = 8;
    texts.tutorialFR =
        "Ce qu'il faut : au moins deux joueurs et un visage impassible.\n\n"
        "Un joueur lit la blague à voix haute à un adversaire, qui doit garder son sérieux. S'il rit, même un peu, le "
        "lecteur marque un point avec son +1.\n\n"
        "« Blague suivante » tire une nouvelle blague : changez de lecteur et d'adversaire à chaque fois.\n\n"
        "Le jeu n'a pas de fin : le meilleur score gagne quand vous arrêtez.";
    texts.tutorialEN =
        "What you need: at least two players and a straight face.\n\n"
        "One player reads the joke aloud to an opponent, who must keep a straight face. If they laugh, even a little, "
        "the reader scores a point with their +1.\n\n"
        "\"Next joke\" draws a new joke: swap reader and opponent each time.\n\n"
        "The game has no end: the highest score wins when you stop.";
    texts.tipFR = "Astuce : regardez votre adversaire droit dans les yeux en lisant, c'est bien plus dur pour lui.";
    texts.tipEN = "Tip: look your opponent straight in the eye as you read; it's much harder for them.";
    // Players choose the reader and the opponent themselves, so there is no turn to show and no
    // name label is passed to the controller.
    texts.turn = false;
    texts.cardName = "textJoke";
    texts.cardFR = "Blague";
    texts.cardEN = "Joke";
    // A joke is longer than a single word, so the card takes the extra card-long look.
    texts.cardLook = "card-text card-long";
    texts.actionName = "GenerateJoke";
    texts.actionFR = "Blague suivante";
    texts.actionEN = "Next joke";
    GameScreen screen = buildGameScreen(root, texts);

    auto& game = screen.logic.addComponent<Game8Controller>();
    game.textJoke = screen.card;
    // The reader claims the point with their own +1, and the lambda passes that player's number
    // on. Drawing another joke is a separate action, so a joke that gets no laugh needs no tap on
    // the board.
    SceneKit::ScoreBoardParts board = screen.pointBoard([&game](int player) { game.AddScore(player); });
    game.textPlayers = board.textPlayers;
    game.textScores = board.scores;
    game.buttonScores = board.buttons;
    screen.onAction([&game] { game.GenerateJoke(); });
}
