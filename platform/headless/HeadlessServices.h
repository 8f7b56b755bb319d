#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../engine/services/AdService.h"
#include "../../engine/services/Audio.h"
#include "../../engine/services/BackKeyTrap.h"
#include "../../engine/services/Device.h"
#include "../../engine/services/Fetcher.h"
#include "../../engine/services/Log.h"

// The log of a native run: lines kept for tests to read.
class RecordingLog : public Log {
public:
    void write(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// The device of a native run: records what was asked of it.
class RecordingDevice : public Device {
public:
    void vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    void openUrl(std::string_view url) override { openedUrls.emplace_back(url); }
    void setFullScreen(bool on) override {
        fullScreen = on;
        ++fullScreenCalls;
    }
    void keepScreenOn(bool on) override { screenKeptOn = on; }
    void setPageLanguage(std::string_view code) override { pageLanguage = std::string(code); }
    bool newVersionWaiting() override { return versionWaiting; }
    void installNewVersion() override { ++versionsInstalled; }
    Install installWay() override { return install; }
    void promptInstall() override { ++installPrompts; }
    bool versionWaiting = false;
    int versionsInstalled = 0;
    Install install = Install::none;
    int installPrompts = 0;
    std::vector<int> vibrations;
    std::vector<std::string> openedUrls;
    bool screenKeptOn = false;
    std::string pageLanguage;
    bool fullScreen = true;
    int fullScreenCalls = 0;
};

// Audio of a native run: sources and mixer values in memory, no sound.
class RecordingAudio : public Audio {
public:
    struct Source {
        ClipSource clip;
        std::string mixerParameter;
        bool loop = false;
        bool playing = false;
        int plays = 0;  // times playback started
    };
    AudioSourceId createSource(ClipSource clip, std::string_view mixerParameter, bool loop) override;
    void play(AudioSourceId source) override;
    void pause(AudioSourceId source) override;
    bool isPlaying(AudioSourceId source) override;
    void setMixerDecibels(std::string_view parameter, float decibels) override { mixer[std::string(parameter)] = decibels; }
    float mixerDecibels(std::string_view parameter) override;
    std::vector<Source> sources;
    std::map<std::string, float, std::less<>> mixer;
};

// The advertising stand-in of a native run: counts calls.
class RecordingAdService : public AdService {
public:
    void initialise() override { ++initialised; }
    void setConsent(bool given) override { consent.push_back(given); }
    void dismissBanner() override { ++dismissals; }
    int initialised = 0;
    std::vector<bool> consent;
    int dismissals = 0;
};

// Packaged files of a native run. Requests finish at once unless held, so tests can watch a
// background load progress step by step.
class MemoryFetcher : public Fetcher {
public:
    std::shared_ptr<FetchRequest> fetch(std::string_view path) override;
    // Files the fetcher can deliver; any other path is answered without its file.
    std::map<std::string, std::string, std::less<>> files;
    // While true, no request gets an answer, as offline (FetchRequest::unreachable).
    bool offline = false;
    // While true, requests stay open until advanced.
    bool hold = false;
    // Delivers the given fraction of every open request, finishing those that reach 1.
    void advance(double fraction);
    std::vector<std::string> requested;

private:
    std::vector<std::pair<std::string, std::shared_ptr<FetchRequest>>> open_;
};

// Whether the scene on screen asked to catch the back key.
class RecordingBackKeyTrap : public BackKeyTrap {
public:
    void setCatchBackKey(bool on) override { catching = on; }
    bool catching = false;
};
