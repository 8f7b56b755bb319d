#pragma once
#include <string>

#include "Component.h"
#include "services/Audio.h"

// One sound an object can play: a clip routed through a mixer parameter. The platform's
// source is made when the sound is first asked for, so a copy of an object that removes itself
// on creation never makes one.
class AudioSource : public Component {
public:
    AudioSource(ClipSource clip, std::string mixerParameter, bool loop, bool playOnStart = false)
        : clip_(clip), mixerParameter_(std::move(mixerParameter)), loop_(loop), playOnStart_(playOnStart) {}

    // Plays from the start if asked when the scene was built.
    void start() override {
        if (playOnStart_) play();
    }
    // Starts playback (a looping sound resumes where it paused).
    void play() { services().audio.play(source()); }
    // Pauses playback.
    void pause() { services().audio.pause(source()); }
    bool isPlaying() { return services().audio.isPlaying(source()); }
    bool loop() const { return loop_; }

private:
    AudioSourceId source() {
        if (!made_) {
            id_ = services().audio.createSource(clip_, mixerParameter_, loop_);
            made_ = true;
        }
        return id_;
    }

    ClipSource clip_;
    std::string mixerParameter_;
    bool loop_;
    bool playOnStart_;
    bool made_ = false;
    AudioSourceId id_ = 0;
};
