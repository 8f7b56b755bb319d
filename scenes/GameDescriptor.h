#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../content/Lists.h"
#include "texts/TextKeys.h"

struct GameScreen;
struct GameTile;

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

// A game, written once in its folder: its number (its scene is SceneNames::game(number), its
// place in the registry's list), the texts of its home tile and its help texts, its picture,
// the content lists fetched with its scene and handed to its controller (named with their rules
// in the folder's <Name>Lists.h), other files its scene fetches, what its screen has, the
// builder that adds the game's own components and parts to the shared screen, and what its home
// tile does besides the usual, if anything.
struct GameDescriptor {
    int number = 0;
    Text title;        // on the tile and in the game's top bar
    Text line;         // the tile's short line
    Text description;  // the pop-up shown when a finger touches the tile
    Text tutorial, tip;
    std::string_view picture;  // on its tile and on its card, relative to the app
    std::vector<GameList> lists;
    std::vector<std::string> files;  // other packaged files fetched with its scene, as they are
    GameScreenParts screen;
    void (*build)(const GameScreen& screen) = nullptr;
    void (*tile)(const GameTile& tile) = nullptr;

    // List i, or an unnamed list (which never arrives) if the game has fewer.
    GameList list(std::size_t i) const { return i < lists.size() ? lists[i] : GameList{}; }
};
