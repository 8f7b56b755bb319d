#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../content/Lists.h"
#include "texts/TextKeys.h"

struct GameScreen;

// One content list of a game, in French and in English.
struct GameList {
    ListInfo french, english;
};

// What a game's screen has besides what every game screen has (the top bar, the tutorial and
// the tip). Object names follow the game's fields; captions are text keys.
struct GameScreenParts {
    std::optional<Text> turn;                  // the turn caption over the current player's name
    std::string playerName = "textNamePlayer";  // the current player's name, shown under the caption
    std::string card;                          // the card's text; empty: no card
    std::optional<Text> cardCaption;
    std::string cardLook = "card-text";        // "card-text card-long" for a joke or a rule
    std::string secondCard;                    // a second text on the card (the pair of words)
    bool scoreBoard = false;                   // a score and a point button for each player
    std::string action;                        // the primary control, named after what it does
    std::optional<Text> actionCaption;
};

// A game that has landed, written once in its folder: its number (its scene is
// SceneNames::game(number)), its help texts, the content lists fetched with its scene and
// handed to its controller, other files its scene fetches, what its screen has, and the builder that adds the game's own
// components and parts to the shared screen.
struct GameDescriptor {
    int number = 0;
    Text tutorial, tip;
    std::vector<GameList> lists;
    std::vector<std::string> files;  // other packaged files fetched with its scene, as they are
    GameScreenParts screen;
    void (*build)(const GameScreen& screen) = nullptr;

    // List i, or an unnamed list (which never arrives) if the game has fewer.
    GameList list(std::size_t i) const { return i < lists.size() ? lists[i] : GameList{}; }
};
