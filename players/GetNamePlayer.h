#pragma once
#include "../engine/Component.h"

// Shows one stored player name on the label of its own object, once, when it starts.
class GetNamePlayer : public Component {
public:
    int playerNumber = 1;  // set in the scene, 1 to 8

    void start() override;
};
