#pragma once
#include <array>
#include <string>

#include "../../engine/Component.h"

class Image;

// Game 2's board for the player count: the circle drawn for that many players and the one
// block of player markers that belongs to it. Entry N − 2 of each list is for N players.
class PlayerManagerGame2 : public Component {
public:
    std::array<std::string, 7> circles;            // set in the scene: the circle pictures
    Image* circle = nullptr;                       // set in the scene: shows the chosen circle
    std::array<SceneObject*, 7> blocksNamePlayer{};  // set in the scene: the marker blocks

    // Shows the circle and the block of the stored player count, and hides the other blocks.
    void start() override;
    // The marker block of the stored player count, read anew at each call.
    SceneObject* GetBlockOfPlayer() const;

private:
    void SetCircle();
    std::size_t entryForCount() const;
};
