#pragma once
#include <string_view>

// Identifies one audio source.
using AudioSourceId = int;

// The audio mixer and its sources: sources play packaged sound files, the mixer exposes named
// volume parameters in decibels.
class Audio {
public:
    virtual ~Audio() = default;
    // Creates a source for a packaged sound file.
    virtual AudioSourceId createSource(std::string_view path) = 0;
    // Starts or resumes playback.
    virtual void play(AudioSourceId source) = 0;
    // Pauses playback, keeping the position.
    virtual void pause(AudioSourceId source) = 0;
    // Whether the source is playing.
    virtual bool isPlaying(AudioSourceId source) = 0;
    // Makes the source start again from the beginning when it ends.
    virtual void setLoop(AudioSourceId source, bool loop) = 0;
    // Sets a mixer parameter, in decibels.
    virtual void setMixerDecibels(std::string_view parameter, float decibels) = 0;
    // The current value of a mixer parameter, in decibels (0 when never set).
    virtual float mixerDecibels(std::string_view parameter) = 0;
};
