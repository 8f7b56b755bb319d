#pragma once

// The mixer's parameters, in decibels, and the levels the app sets on them.
namespace MixerLevels {
inline constexpr const char* music = "MusicVol";     // the background music, set by the volume dial
inline constexpr const char* effects = "EffectVol";  // the sound effects, set by the on/off switch
inline constexpr float musicStart = 0.0f;
inline constexpr float soundOn = -10.0f;
inline constexpr float soundOff = -60.0f;
}  // namespace MixerLevels
