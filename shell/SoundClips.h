#pragma once
#include "../engine/services/Audio.h"

// The app's two sounds, written as notes in SoundClips.cpp: a gentle 16-second loop of eight
// bars that plays behind every screen, and a short bright pop for the controls. Each renders
// any stretch of its samples on demand, so that the music is made a little each frame.
namespace SoundClips {
inline constexpr int sampleRate = 22050;
// The background music; its last sample leads straight back into its first.
ClipSource backgroundMusic();
// The pop of a tapped control.
ClipSource tapSound();
}  // namespace SoundClips
