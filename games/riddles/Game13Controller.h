#pragma once
#include <string>
#include <utility>

#include "../../engine/Component.h"
#include "../../scenes/GameDescriptor.h"
#include "../DrawPile.h"

class Label;

// The riddle game: one riddle at a time for the whole group, with its answer on screen but
// hidden until the group asks for it (the screen's reveal control shows it). Riddles and answers are drawn in step, so the answer
// loaded is always the riddle's own. There are no turns and no scores.
class Game13Controller : public Component {
public:
    using Riddle = std::pair<std::string, std::string>;  // a riddle and its answer

    Label* questionText = nullptr;  // set in the scene: the riddle drawn last
    Label* reponseText = nullptr;   // set in the scene: its answer, hidden until revealed
    GameList riddles, answers;      // set in the scene, from the game's descriptor

    // Pairs the riddles of the stored language with their answers and shows the first riddle.
    void start() override;
    // Hides the answer and shows a new riddle with its answer loaded, still hidden.
    void ShowRandomQuestion();

    const DrawPile<Riddle>& questions() const { return pile_; }

private:
    DrawPile<Riddle> pile_{3};
};
