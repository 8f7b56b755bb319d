#include "Setvolume.h"

#include <algorithm>
#include <cmath>

#include "../engine/services/Audio.h"
#include "../engine/services/PreferenceStore.h"
#include "MixerLevels.h"
#include "PreferenceKeys.h"

float Setvolume::clampValue(float sliderValue) {
    // A damaged stored value (negative, past 100) would give the logarithm of a negative
    // number or a level louder than full.
    return std::isfinite(sliderValue) ? std::clamp(sliderValue, 0.0f, 100.0f) : 0.0f;
}

float Setvolume::decibelsFor(float sliderValue) {
    return 20.0f * std::log10(clampValue(sliderValue) / 100.0f + 0.001f);
}

void Setvolume::SetLevel(float sliderValue) {
    const float value = clampValue(sliderValue);
    services().store.setFloat(Keys::sliderVolume, value);
    services().audio.setMixerDecibels(MixerLevels::music, decibelsFor(value));
}
