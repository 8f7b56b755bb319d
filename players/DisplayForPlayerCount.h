#pragma once
#include <algorithm>
#include <array>

#include "../engine/SceneObject.h"

// Shows the first count of eight per-player entries, then hides entries 7 down to count. A
// count outside 0 to 8 is kept within it, so the list is never read past its end.
template <class Entry>
void DisplayForPlayerCount(const std::array<Entry*, 8>& entries, int count) {
    count = std::clamp(count, 0, 8);
    auto objectOf = [](Entry* entry) -> SceneObject* {
        if constexpr (std::is_same_v<Entry, SceneObject>) return entry;
        else return entry ? &entry->object() : nullptr;
    };
    for (int i = 0; i < count; ++i)
        if (SceneObject* object = objectOf(entries[i])) object->setActive(true);
    for (int i = 7; i >= count; --i)
        if (SceneObject* object = objectOf(entries[i])) object->setActive(false);
}
