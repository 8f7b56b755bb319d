#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

class SceneObject;

// A text in French and in English.
struct Bilingual {
    std::string_view fr, en;
};

// One game of the collection, as the home screen shows it and the registry loads it.
struct GameEntry {
    int number;
    std::string_view scene;
    Bilingual title;        // on the tile and in the game's top bar
    Bilingual line;         // the tile's short line
    Bilingual description;  // the pop-up shown when a finger touches the tile
    void (*build)(SceneObject& root);  // null while the game is coming soon
    std::vector<std::string> content;  // the game's own packaged files, besides its picture

    bool built() const { return build != nullptr; }
    // The game's picture, on its tile and on its card.
    std::string picture() const { return "img/game" + std::to_string(number) + ".svg"; }
};

// The fourteen games, in number order.
const std::array<GameEntry, 14>& gameCatalogue();
// Game n, 1 to 14.
const GameEntry& gameEntry(int number);
