#pragma once
#include <array>

class Button;
class EventClickScript;
class Image;
class Label;
class MusicController;
class SceneObject;
struct GameEntry;

// A game's home tile as the home screen built it, for a game whose tile does more than record
// the game and open the players menu: its descriptor's tile hook gets these parts. The hook runs
// on the home screen, before the games' module is fetched: the components it adds belong to
// the home (shell/), never to a game's folder, whose headers mark code for the games' module.
struct GameTile {
    const GameEntry& game;
    SceneObject& controller;      // the home screen's controller, where the tile's own components go
    Button& tile;                 // a tap records the game and opens the players menu, unless the hook says otherwise
    Image& picture;
    std::array<Label*, 2> title;  // French, English
    EventClickScript& pointer;    // shows the description while a finger is on the tile
    MusicController& music;
};
