#pragma once
#include <cstdint>

// What a coloured text stands for. A label shows its role, never a colour of its own: the page
// gives each role its colour in each theme (web/css/tokens.css), so a colour chosen for the dark
// scene never lands on the light one's white.
enum class ColourRole : std::uint8_t {
    currentPlayer,  // the score of the player whose turn it is
    otherPlayer,    // the other players' scores
    rightAnswer,    // the answer shown right once every vote is in
    answer,         // an answer to vote for, and the wrong ones under the result
};

// The class that shows the role on the page.
constexpr const char* colourRoleClass(ColourRole role) {
    switch (role) {
        case ColourRole::currentPlayer: return "role-current-player";
        case ColourRole::otherPlayer: return "role-other-player";
        case ColourRole::rightAnswer: return "role-right-answer";
        case ColourRole::answer: return "role-answer";
    }
    return "role-answer";
}
