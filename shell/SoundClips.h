#pragma once
#include "../engine/services/Audio.h"

// The app's two sounds, made from the notes written in SoundClips.cpp: a gentle 16-second
// loop of eight bars that plays behind every screen, and a short bright pop for the controls.
namespace SoundClips {
inline constexpr int sampleRate = 22050;
// The background music; its last sample leads straight back into its first.
AudioClip backgroundMusic();
// The pop of a tapped control.
AudioClip tapSound();
}  // namespace SoundClips
