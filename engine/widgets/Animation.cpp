/*
 * Switches the animation on or off, calling changed() only on a real switch.
 */
#include "Animation.h"

void Animation::play() {
    if (playing_) return;
    playing_ = true;
    changed();
}

void Animation::stop() {
    if (!playing_) return;
    playing_ = false;
    changed();
}
