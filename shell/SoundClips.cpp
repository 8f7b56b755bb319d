#include "SoundClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace SoundClips {

namespace {

constexpr double beatSeconds = 0.5;  // 120 beats a minute, four beats a bar
constexpr int bars = 8;

double frequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// Adds one plucked note: a quick rise, an exponential fall and a short fade to silence before
// its end, so that no note is cut with a click and none rings past the loop's end.
void pluck(std::vector<float>& out, double startSeconds, double seconds, int midiNote, float level, bool soft) {
    const auto begin = static_cast<std::size_t>(startSeconds * sampleRate);
    const auto length = static_cast<std::size_t>(seconds * sampleRate);
    const double step = 2.0 * std::numbers::pi * frequency(midiNote) / sampleRate;
    const double fade = 0.02 * sampleRate;
    for (std::size_t i = 0; i < length && begin + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double envelope = std::min(1.0, t / 0.006) * std::exp(-t * (soft ? 2.2 : 5.0));
        envelope *= std::min(1.0, static_cast<double>(length - i) / fade);
        const double phase = step * static_cast<double>(i);
        // A sine for the bass and melody, with a touch of its octave to brighten the arpeggio.
        const double wave = soft ? std::sin(phase) : std::sin(phase) * 0.8 + std::sin(2 * phase) * 0.2;
        out[begin + i] += static_cast<float>(wave * envelope * level);
    }
}

struct Chord {
    int root;                  // bass note
    std::array<int, 3> tones;  // the arpeggio, low to high
};

// I - vi - IV - V - I - vi - ii - V in C major, one chord a bar.
constexpr std::array<Chord, bars> chords{{{48, {60, 64, 67}},
                                          {45, {57, 60, 64}},
                                          {41, {57, 60, 65}},
                                          {43, {59, 62, 67}},
                                          {48, {60, 64, 67}},
                                          {45, {57, 60, 64}},
                                          {50, {57, 62, 65}},
                                          {43, {59, 62, 67}}}};

// The tune, two notes a bar (a half note each); 0 is a rest.
constexpr std::array<int, bars * 2> melody{76, 79, 76, 72, 77, 81, 74, 79, 76, 84, 81, 76, 77, 74, 71, 0};

}  // namespace

AudioClip backgroundMusic() {
    AudioClip clip{sampleRate, std::vector<float>(static_cast<std::size_t>(bars * 4 * beatSeconds * sampleRate), 0.0f)};
    constexpr std::array<int, 8> arpeggio{0, 1, 2, 1, 0, 1, 2, 1};
    for (int bar = 0; bar < bars; ++bar) {
        const double barStart = bar * 4 * beatSeconds;
        const Chord& chord = chords[static_cast<std::size_t>(bar)];
        pluck(clip.samples, barStart, 2 * beatSeconds, chord.root, 0.28f, true);
        pluck(clip.samples, barStart + 2 * beatSeconds, 2 * beatSeconds, chord.root, 0.22f, true);
        for (int eighth = 0; eighth < 8; ++eighth)
            pluck(clip.samples, barStart + eighth * beatSeconds / 2, beatSeconds / 2,
                  chord.tones[static_cast<std::size_t>(arpeggio[static_cast<std::size_t>(eighth)])], 0.12f, false);
        for (int half = 0; half < 2; ++half)
            if (int note = melody[static_cast<std::size_t>(bar * 2 + half)])
                pluck(clip.samples, barStart + half * 2 * beatSeconds, 2 * beatSeconds, note, 0.18f, true);
    }
    // Keep the loudest moment well below full scale.
    float peak = 0;
    for (float sample : clip.samples) peak = std::max(peak, std::abs(sample));
    if (peak > 0)
        for (float& sample : clip.samples) sample *= 0.6f / peak;
    return clip;
}

AudioClip tapSound() {
    constexpr double seconds = 0.12;
    AudioClip clip{sampleRate, std::vector<float>(static_cast<std::size_t>(seconds * sampleRate), 0.0f)};
    double phase = 0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // A quick upward glide, from 660 Hz to 990 Hz, that dies away.
        phase += 2.0 * std::numbers::pi * (660.0 + 330.0 * t / seconds) / sampleRate;
        const double envelope = std::min(1.0, t / 0.003) * std::exp(-t * 30.0) * std::min(1.0, (seconds - t) / 0.01);
        clip.samples[i] = static_cast<float>(std::sin(phase) * envelope * 0.5);
    }
    return clip;
}

}  // namespace SoundClips
