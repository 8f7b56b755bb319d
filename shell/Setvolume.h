#pragma once
#include "../engine/Component.h"

// On the volume dial's object: turns the dial's value into the music's level on the mixer.
class Setvolume : public Component {
public:
    // Stores the value (kept within 0 to 100) under "SliderVolume" and sets "MusicVol" to
    // 20 log10(value / 100 + 0.001) dB: -60 dB at 0, +0.0087 dB at 100.
    void SetLevel(float sliderValue);
    // The level in decibels for a dial value, in single precision.
    static float decibelsFor(float sliderValue);
    // A dial value kept within 0 to 100; a value that is not a number reads as 0.
    static float clampValue(float sliderValue);
};
