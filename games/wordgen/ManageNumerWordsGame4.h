#pragma once
#include <vector>

#include "../../engine/Component.h"

class SceneObject;

// Shows the first numberOfWords word slots, one more or one fewer at a time, from one slot to
// all of them.
class ManageNumerWordsGame4 : public Component {
public:
    std::vector<SceneObject*> wordsText;  // set in the scene: the slots, in display order
    int numberOfWords = 1;

    // One slot shown, as the scene starts.
    void start() override { numberOfWords = 1; }
    // Shows one more slot, up to all of them.
    void AddWord();
    // Hides the last slot shown, down to one.
    void RemoveWord();

private:
    int clamped(int count) const;
    void setShown(int slot, bool shown);
};
