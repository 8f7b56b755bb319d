#pragma once
#include <string_view>
#include <vector>

// Identifies one audio source.
using AudioSourceId = int;

// A sound as samples: mono, sampleRate samples per second, each from -1 to 1.
struct AudioClip {
    int sampleRate = 22050;
    std::vector<float> samples;
};

// Makes a clip when the platform first needs its sound: in the browser, once the user's first
// touch lets the page play sound, so nothing is made on the way to the first screen.
using ClipMaker = AudioClip (*)();

// The audio mixer and its sources. A source plays one clip through one mixer parameter, a
// volume in decibels ("MusicVol", "EffectVol").
class Audio {
public:
    virtual ~Audio() = default;
    // Creates a source for the clip, routed through the named mixer parameter; a looping
    // source starts again from the beginning, without a gap, when it ends.
    virtual AudioSourceId createSource(ClipMaker clip, std::string_view mixerParameter, bool loop) = 0;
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
