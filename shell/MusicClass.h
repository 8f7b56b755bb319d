#pragma once
#include "../engine/Component.h"

class AudioSource;

// The component of the persistent music object "Music", a root object of the first scene. The
// first one created keeps its object across every scene load, so the music plays on between
// the home screen and the games; a later scene's own copy removes itself when created.
class MusicClass : public Component {
public:
    static constexpr const char* objectName = "Music";

    // The registered music component of this tree, or null; never searches, never creates.
    static MusicClass* Instance(World& world);
    // Keeps the first music object and removes copies; the first also sets the mixer's
    // starting levels.
    void awake() override;
    void onDestroy() override;

    AudioSource* _audioSource = nullptr;  // the first audio source of its object
};
