#pragma once
#include <string>

#include "../engine/Callback.h"
#include "GameDescriptor.h"
#include "SceneKit.h"

class Button;
class ConseilsManager;
class GameController;
class Label;
class LanguageManager;
class LiveRegion;
class MusicController;
class NextControl;
class SceneObject;
struct GameEntry;

// The parts every game screen has, built once from the game's entry and descriptor: the top
// bar (home, title, help, sound), the tutorial window and the tip, and what the descriptor
// asks for: the turn caption with the player's name, the card, the score board, the primary
// action. A game's builder adds its controller to logic and its own parts to body.
struct GameScreen {
    const GameDescriptor& game;
    SceneObject& root;
    SceneObject& logic;          // "Game": the game's controller goes here
    LanguageManager& language;
    GameController& navigation;
    MusicController& music;
    ConseilsManager& tips;
    SceneObject& body;            // the game's own parts, between the card and the action
    Label* playerName = nullptr;  // the current player's name, when the game has turns
    Label* card = nullptr;        // the card's text
    Label* secondCard = nullptr;  // the card's second text
    Button* action = nullptr;     // the primary control
    SceneKit::ScoreBoardParts board;  // when the game has a score board
    // What a screen reader hears as the game moves on: the turn caption, the player's name and
    // the card; a game with other parts says those instead.
    LiveRegion& announcer;
    // The screen's controls in the order the players use them (the primary control): the focus
    // goes to the first one shown when the first tutorial closes, and when what had it goes.
    NextControl& next;

    // Makes the primary control call action, with the tap sound.
    void onAction(Callback<void()> action) const;
    // Makes each point button give its player (1 to 8) a point through addPoint, with the tap
    // sound.
    void onPoint(Callback<void(int player)> addPoint) const;
};

GameScreen buildGameScreen(SceneObject& root, const GameEntry& entry);

// Where the first module enters the games' code: the web build moves all that only games run
// into app.games.wasm (tools/games_split_list.mjs), and the scene registry holds a SceneBuilder
// for each game, so that its call, named after this namespace, is the door between the two.
namespace GamesModule {
// Builds a game's scene: the shared screen, then the game's own parts.
struct SceneBuilder {
    const GameEntry* entry;
    void operator()(SceneObject& root) const;
};
}  // namespace GamesModule
