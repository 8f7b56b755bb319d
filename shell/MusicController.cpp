/*
 * Links a sound panel to the mixer, the music object's sources and the stored settings. StopMusic
 * and PlayMusic change the sound and store the switch, but leave the panel's look to showOffState
 * and showOnState, so callers pair them.
 */
#include "MusicController.h"

#include "../engine/widgets/Image.h"

#include "../engine/AudioSource.h"
#include "../engine/World.h"
#include "../engine/services/Audio.h"
#include "../engine/services/PreferenceStore.h"
#include "../engine/widgets/VolumeDial.h"
#include "MixerLevels.h"
#include "MusicClass.h"
#include "PreferenceKeys.h"
#include "Setvolume.h"

namespace {
void show(SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}
}  // namespace

void MusicController::applyStoredSettings() {
    PreferenceStore& store = services().store;
    if (sliderVolume && store.hasKey(Keys::sliderVolume)) {
        const float value = store.getFloat(Keys::sliderVolume);
        // Setvolume receives the value as stored, while the dial shows it clamped; the dial is set
        // without notifying, so SetLevel is not called a second time.
        if (auto* setvolume = sliderVolume->sibling<Setvolume>()) setvolume->SetLevel(value);
        sliderVolume->setValueWithoutNotify(Setvolume::clampValue(value));
    }
    if (SceneObject* music = object().world().find(MusicClass::objectName)) {
        // Emptied first because this runs from both awake and start, and would otherwise list each
        // source twice. The list must be filled before StopMusic below, which pauses its first
        // entry.
        audioSource.clear();
        for (const auto& component : music->components())
            if (auto* source = dynamic_cast<AudioSource*>(component.get())) audioSource.push_back(source);
    }
    // Without both buttons the stored switch is not applied, though the volume and the source list
    // already are.
    if (!buttonOff || !buttonOn) return;
    // A missing key counts as on. Only the look is set here: playback is not started. A stored 0
    // pauses the music, and a value such as 2 changes nothing.
    if (!store.hasKey(Keys::music) || store.getInt(Keys::music) == 1) {
        showOnState();
    } else if (store.getInt(Keys::music) == 0) {
        StopMusic();
        showOffState();
    }
}

void MusicController::StopMusic() {
    services().audio.setMixerDecibels(MixerLevels::effects, MixerLevels::soundOff);
    // The music is paused rather than lowered, so its mixer level stays where the dial put it.
    if (!audioSource.empty()) audioSource[0]->pause();
    services().store.setInt(Keys::music, 0);
}

void MusicController::PlayMusic() {
    services().audio.setMixerDecibels(MixerLevels::effects, MixerLevels::soundOn);
    if (!audioSource.empty()) audioSource[0]->play();
    services().store.setInt(Keys::music, 1);
}

void MusicController::PlaySoundEffect() {
    if (audioSource.size() > 1) audioSource[1]->play();
}

void MusicController::showOnState() {
    if (menuIcon) menuIcon->setSprite("img/sound-on.webp");
    show(buttonOff, false);
    show(buttonOn, true);
    show(textOn, true);
    show(textOff, false);
}

void MusicController::showOffState() {
    if (menuIcon) menuIcon->setSprite("img/sound-off.webp");
    show(buttonOff, true);
    show(buttonOn, false);
    show(textOn, false);
    show(textOff, true);
}
