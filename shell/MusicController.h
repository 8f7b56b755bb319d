#pragma once
#include <vector>

#include "../engine/Component.h"

class AudioSource;
class Image;
class VolumeDial;

// A music control panel, in any scene: the on/off controls and the volume dial. It applies the
// stored switch and volume when it is created and again when it starts, switches the sound on
// and off, and plays the sound effect of the controls that make one.
class MusicController : public Component {
public:
    std::vector<AudioSource*> audioSource;  // the music object's sources: 0 the music, 1 the effect
    VolumeDial* sliderVolume = nullptr;      // set in the scene, may be absent
    SceneObject* buttonOff = nullptr;        // set in the scene: shown in the off state
    SceneObject* buttonOn = nullptr;         // set in the scene: shown in the on state
    SceneObject* textOn = nullptr;
    SceneObject* textOff = nullptr;
    Image* menuIcon = nullptr;               // set in the scene: the sound menu's picture, which shows the state

    void awake() override { applyStoredSettings(); }
    void start() override { applyStoredSettings(); }
    // Lowers the effects to -60 dB, pauses the music and stores "Music" = 0.
    void StopMusic();
    // Raises the effects to -10 dB, plays the music and stores "Music" = 1.
    void PlayMusic();
    // Plays the sound effect, if the music object has one.
    void PlaySoundEffect();
    // Shows the on controls and hides the off ones.
    void showOnState();
    // Shows the off controls and hides the on ones.
    void showOffState();

private:
    void applyStoredSettings();
};
