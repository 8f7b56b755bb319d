#pragma once
#include <map>
#include <memory>
#include <random>
#include <string>

#include "../../engine/services/AdService.h"
#include "../../engine/services/Audio.h"
#include "../../engine/services/BackKeyTrap.h"
#include "../../engine/services/Device.h"
#include "../../engine/services/Fetcher.h"
#include "../../engine/services/Log.h"
#include "../../engine/services/RandomSource.h"

// The log, written to the browser's console.
class ConsoleLog : public Log {
public:
    void write(std::string_view line) override;
};

// Uniform integers from a generator seeded once from the browser's cryptographic source.
class WebRandom : public RandomSource {
public:
    WebRandom();
    int range(int min, int max) override;

private:
    std::mt19937 generator_;
};

// Vibration, links and full screen through the browser.
class WebDevice : public Device {
public:
    void vibrate(int milliseconds) override;
    void openUrl(std::string_view url) override;
    void setFullScreen(bool on) override;
    void keepScreenOn(bool on) override;
    void setPageLanguage(std::string_view code) override;
    bool newVersionWaiting() override;
    void installNewVersion() override;
    Install installWay() override;
    void promptInstall() override;
};

// Sound through Web Audio: each mixer parameter is a gain node, each source a clip played
// through one of them. The page makes its audio context at its first idle moment (it starts
// suspended until the user's first touch resumes it, as browsers require); from then on the
// clips are made a stretch at a time in idle moments (makeSome), the short ones first, and
// what was asked to play starts once its clip is whole.
class WebAudio : public Audio {
public:
    AudioSourceId createSource(ClipSource clip, std::string_view mixerParameter, bool loop) override;
    void play(AudioSourceId source) override;
    void pause(AudioSourceId source) override;
    bool isPlaying(AudioSourceId source) override;
    void setMixerDecibels(std::string_view parameter, float decibels) override;
    float mixerDecibels(std::string_view parameter) override;
    // The page has its audio context: clips can be handed over from now on.
    void contextReady() { contextReady_ = true; }
    // Makes up to budget samples of the clips not yet whole and hands them to the page; true
    // while some clip is still not whole.
    bool makeSome(std::size_t budget);

private:
    struct Source {
        ClipSource clip;
        bool loop = false;
        bool playing = false;
        std::size_t made = 0;  // samples handed to the page so far
    };
    std::vector<float> stretch_;
    std::map<AudioSourceId, Source> sources_;
    std::map<std::string, float, std::less<>> mixer_;
    AudioSourceId next_ = 1;
    bool contextReady_ = false;
};

// Fetches packaged files with the browser's fetch; the page reports progress between frames.
class WebFetcher : public Fetcher {
public:
    std::shared_ptr<FetchRequest> fetch(std::string_view path) override;
    // Progress reported by the page.
    void progress(int request, double loaded, double total);
    // Completion reported by the page; the body is copied.
    void finish(int request, bool ok, bool unreachable, const char* body, std::size_t size);

private:
    std::map<int, std::shared_ptr<FetchRequest>> open_;
    int next_ = 1;
};

// Keeps a history entry while a game scene wants the phone's back button.
// The phone's back button through the History API: while the app wants the back key, the page
// keeps one extra history entry, which a press of back pops. What the frames of one call ask
// for is applied once, after them, so the history is never pushed and popped in one go.
class WebBackKeyTrap : public BackKeyTrap {
public:
    void setCatchBackKey(bool on) override { wanted_ = on; }
    // The user's back press popped the entry.
    void entryUsed() { caught_ = false; }
    // Pushes or drops the entry to match what was asked last.
    void apply();

private:
    bool wanted_ = false;
    bool caught_ = false;
};
