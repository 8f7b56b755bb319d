#pragma once
#include <functional>
#include <string>

#include "SceneKit.h"

class Button;
class ConseilsManager;
class GameController;
class Label;
class LanguageManager;
class MusicController;
class SceneObject;
struct Bilingual;

// What a game's screen says, beyond its title and picture (taken from the catalogue).
struct GameScreenTexts {
    int game = 0;                       // the game's number
    std::string tutorialFR, tutorialEN;  // the tutorial window: what you need, a turn, the end
    std::string tipFR, tipEN;            // the tip that pops up 2 s into a visit
    bool turn = true;                    // whether the screen says whose turn it is
    std::string turnFR = "Au tour de", turnEN = "Your turn";
    std::string playerNameObject = "textNamePlayer";  // named after the game's field
    std::string cardName;                // the card's label, named after the game's field; empty: no card
    std::string cardFR, cardEN;          // the card's caption
    std::string cardLook = "card-text";  // "card-text card-long" for a joke or a rule
    std::string actionName;              // the primary control, named after what it does
    std::string actionFR, actionEN;
};

// The parts every game screen has, built once: the top bar (home, title, help, sound), the
// tutorial window and the tip, the turn caption with the player's name, the card, the
// game's own area and the primary action. A game's builder adds its controller to logic and
// its own parts to body.
struct GameScreen {
    SceneObject& root;
    SceneObject& logic;          // "Game": the game's controller goes here
    LanguageManager& language;
    GameController& navigation;
    MusicController& music;
    ConseilsManager& tips;
    SceneObject& body;           // the game's own parts, between the card and the action
    Label* playerName = nullptr;  // the current player's name, when the game has turns
    Label* card = nullptr;        // the card's text
    Button* action = nullptr;     // the primary control

    // Makes the primary control call action, with the tap sound.
    void onAction(std::function<void()> action) const;
    // A score board with a point button per player in the game's own area: a tap gives that
    // player (1 to 8) a point through addPoint, with the tap sound.
    SceneKit::ScoreBoardParts pointBoard(std::function<void(int player)> addPoint) const;
};

GameScreen buildGameScreen(SceneObject& root, const GameScreenTexts& texts);
