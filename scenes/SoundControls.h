#pragma once

class LanguageManager;
class MusicController;
class SceneObject;

// The persistent music object "Music", built first in every scene: the background music
// (source 0, playing from the start) and the tap sound (source 1). The copy built by a later
// scene removes itself.
void buildMusicObject(SceneObject& root);

// The sound control of a top bar: a button that opens a small panel under the bar with the
// music switch and the volume dial, a window that the back key, the button again or a tap
// outside it closes. Returns the panel's MusicController.
MusicController& buildSoundControls(SceneObject& bar, LanguageManager& language);
