#pragma once
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// Identifies one audio source.
using AudioSourceId = int;

// A sound as a function that writes any stretch of its samples (mono, sampleRate a second,
// each from -1 to 1). The platform makes the samples once the user's first touch lets the page
// play sound, a stretch each frame, so that nothing long runs on the way to the first screen
// or inside a tap.
struct ClipSource {
    int sampleRate = 22050;
    std::size_t length = 0;  // in samples
    void (*render)(std::size_t offset, std::span<float> out) = nullptr;

    // The whole clip, at once (for tests and tools).
    std::vector<float> samples() const {
        std::vector<float> all(length);
        if (render) render(0, all);
        return all;
    }
};

// The audio mixer and its sources. A source plays one clip through one mixer parameter, a
// volume in decibels ("MusicVol", "EffectVol").
class Audio {
public:
    virtual ~Audio() = default;
    // Creates a source for the clip, routed through the named mixer parameter; a looping
    // source starts again from the beginning, without a gap, when it ends.
    virtual AudioSourceId createSource(ClipSource clip, std::string_view mixerParameter, bool loop) = 0;
    // Starts playback: a looping source resumes where it paused, any other starts from the
    // beginning, even while it still plays.
    virtual void play(AudioSourceId source) = 0;
    // Pauses playback, keeping the position.
    virtual void pause(AudioSourceId source) = 0;
    // Whether the source is playing.
    virtual bool isPlaying(AudioSourceId source) = 0;
    // Sets a mixer parameter, in decibels.
    virtual void setMixerDecibels(std::string_view parameter, float decibels) = 0;
    // The current value of a mixer parameter, in decibels (0 when never set).
    virtual float mixerDecibels(std::string_view parameter) = 0;
};
