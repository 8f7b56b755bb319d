#include "SoundClips.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <vector>

#include "../engine/Exponential.h"
#include "../engine/Trigonometry.h"

namespace SoundClips {

namespace {

constexpr double beatSeconds = 0.5;  // 120 beats a minute, four beats a bar
constexpr int bars = 8;
constexpr std::size_t musicLength = static_cast<std::size_t>(bars * 4 * beatSeconds * sampleRate);
// Brings the loudest moment of the music to about 0.6 of full scale.
constexpr float musicGain = 1.1f;

// One plucked note: a quick rise, an exponential fall and a short fade to silence before its
// end, so that no note is cut with a click and none rings past the loop's end.
struct Note {
    double start, seconds;
    int midi;
    float level;
    bool soft;  // a sine for the bass and melody; the arpeggio adds a touch of its octave
};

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

const std::vector<Note>& score() {
    static const std::vector<Note> notes = [] {
        std::vector<Note> all;
        constexpr std::array<int, 8> arpeggio{0, 1, 2, 1, 0, 1, 2, 1};
        for (int bar = 0; bar < bars; ++bar) {
            const double barStart = bar * 4 * beatSeconds;
            const Chord& chord = chords[static_cast<std::size_t>(bar)];
            all.push_back({barStart, 2 * beatSeconds, chord.root, 0.28f, true});
            all.push_back({barStart + 2 * beatSeconds, 2 * beatSeconds, chord.root, 0.22f, true});
            for (int eighth = 0; eighth < 8; ++eighth)
                all.push_back({barStart + eighth * beatSeconds / 2, beatSeconds / 2,
                               chord.tones[static_cast<std::size_t>(arpeggio[static_cast<std::size_t>(eighth)])], 0.12f,
                               false});
            for (int half = 0; half < 2; ++half)
                if (int note = melody[static_cast<std::size_t>(bar * 2 + half)])
                    all.push_back({barStart + half * 2 * beatSeconds, 2 * beatSeconds, note, 0.18f, true});
        }
        return all;
    }();
    return notes;
}

// 440 Hz times 2^((midiNote - 69) / 12).
double frequency(int midiNote) { return 440.0 * Exponential::of((midiNote - 69) / 12.0 * std::numbers::ln2); }

// Adds the part of a note that falls in out, which starts at sample offset of the clip.
void addNote(const Note& note, std::size_t offset, std::span<float> out) {
    const auto begin = static_cast<std::size_t>(note.start * sampleRate);
    const auto length = static_cast<std::size_t>(note.seconds * sampleRate);
    const std::size_t from = std::max(begin, offset), to = std::min(begin + length, offset + out.size());
    const double step = 2.0 * std::numbers::pi * frequency(note.midi) / sampleRate;
    const double fade = 0.02 * sampleRate;
    if (from >= to) return;
    // The fall e^(-rate t), from its value at the stretch's first sample, one factor a sample.
    const double rate = note.soft ? 2.2 : 5.0;
    double fall = Exponential::of(-rate * static_cast<double>(from - begin) / sampleRate);
    const double fallPerSample = Exponential::of(-rate / sampleRate);
    for (std::size_t at = from; at < to; ++at, fall *= fallPerSample) {
        const std::size_t i = at - begin;
        const double t = static_cast<double>(i) / sampleRate;
        double envelope = std::min(1.0, t / 0.006) * fall;
        envelope *= std::min(1.0, static_cast<double>(length - i) / fade);
        const double phase = step * static_cast<double>(i);
        const double wave = note.soft ? Trigonometry::sine(phase) : Trigonometry::sine(phase) * 0.8 + Trigonometry::sine(2 * phase) * 0.2;
        out[at - offset] += static_cast<float>(wave * envelope * note.level * musicGain);
    }
}

void renderMusic(std::size_t offset, std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (const Note& note : score()) addNote(note, offset, out);
}

constexpr double tapSeconds = 0.12;

void renderTap(std::size_t offset, std::span<float> out) {
    for (std::size_t k = 0; k < out.size(); ++k) {
        const double t = static_cast<double>(offset + k) / sampleRate;
        // A quick upward glide, from 660 Hz to 990 Hz, that dies away.
        const double phase = 2.0 * std::numbers::pi * (660.0 * t + 330.0 * t * t / (2 * tapSeconds));
        const double envelope = std::min(1.0, t / 0.003) * Exponential::of(-t * 30.0) * std::min(1.0, (tapSeconds - t) / 0.01);
        out[k] = static_cast<float>(Trigonometry::sine(phase) * std::max(0.0, envelope) * 0.5);
    }
}

}  // namespace

ClipSource backgroundMusic() { return {sampleRate, musicLength, renderMusic}; }

ClipSource tapSound() { return {sampleRate, static_cast<std::size_t>(tapSeconds * sampleRate), renderTap}; }

}  // namespace SoundClips
