/*
 * Keeps a single music object across scene loads through a slot in the world, keyed by this
 * class's type. awake either claims the slot or destroys its own object.
 */
#include "MusicClass.h"

#include <typeindex>

#include "../engine/AudioSource.h"
#include "../engine/World.h"
#include "../engine/services/Audio.h"
#include "MixerLevels.h"

namespace {
Component*& slot(World& world) { return world.singleton(std::type_index(typeid(MusicClass))); }
}  // namespace

MusicClass* MusicClass::Instance(World& world) {
    Component* live = slot(world);
    // An object already destroyed counts as absent, so a new one can claim the slot.
    return live && !live->object().destroyed() ? static_cast<MusicClass*>(live) : nullptr;
}

void MusicClass::awake() {
    _audioSource = sibling<AudioSource>();
    World& world = object().world();
    if (MusicClass* live = Instance(world); live && live != this) {
        object().destroy();
        // A copy stops here, leaving the slot and the current mixer levels untouched.
        return;
    }
    slot(world) = this;
    world.keepAcrossLoads(object());
    Audio& audio = services().audio;
    audio.setMixerDecibels(MixerLevels::music, MixerLevels::musicStart);
    audio.setMixerDecibels(MixerLevels::effects, MixerLevels::soundOn);
}

void MusicClass::onDestroy() {
    // A copy being removed is not the one in the slot, so the live one stays registered.
    if (slot(object().world()) == this) slot(object().world()) = nullptr;
}
