/*
 * Walks the list in order and focuses the first usable control.
 */
#include "NextControl.h"

#include "../engine/World.h"

void NextControl::focus() {
    for (SceneObject* control : controls) {
        // Null is tested first, as the other checks dereference the pointer.
        if (!control || control->destroyed() || !control->activeInHierarchy()) continue;
        object().world().focus(*control);
        return;
    }
}
