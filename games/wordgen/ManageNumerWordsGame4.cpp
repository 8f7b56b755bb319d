/*
 * Steps the word count up or down within 1 and the number of slots, switching one slot per step.
 */
#include "ManageNumerWordsGame4.h"

#include <algorithm>

#include "../../engine/SceneObject.h"

int ManageNumerWordsGame4::clamped(int count) const {
    // The inner maximum keeps the bounds in order when there are no slots.
    return std::clamp(count, 1, std::max(1, static_cast<int>(wordsText.size())));
}

void ManageNumerWordsGame4::setShown(int slot, bool shown) {
    if (slot >= 0 && static_cast<std::size_t>(slot) < wordsText.size() && wordsText[static_cast<std::size_t>(slot)])
        wordsText[static_cast<std::size_t>(slot)]->setActive(shown);
}

void ManageNumerWordsGame4::AddWord() {
    numberOfWords = clamped(numberOfWords + 1);
    setShown(numberOfWords - 1, true);
}

void ManageNumerWordsGame4::RemoveWord() {
    numberOfWords = clamped(numberOfWords - 1);
    // The new count is the index of the slot to hide: going from 3 to 2 hides slot 2.
    setShown(numberOfWords, false);
}
