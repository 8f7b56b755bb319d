// The app in the browser: the services, the engine and the few functions the page calls.
// This file and library.js are the binding block between C++ and the page.
#include <cmath>
#include <cstdint>
#include <string>

#include "../../engine/Engine.h"
#include "../../engine/services/StandInAdService.h"
#include "../../scenes/AppScenes.h"
#include "../../shell/SoundClips.h"
#include "Bridge.h"
#include "DomView.h"
#include "WebServices.h"
#include "WebStore.h"

namespace {

struct WebApp {
    WebStore store;
    WebRandom random;
    ConsoleLog log;
    WebDevice device;
    WebAudio audio;
    StandInAdService ads{log};
    WebFetcher fetcher;
    WebBackKeyTrap backKeyTrap;
    DomView view;
    Services services{store, random, log, device, audio, ads, fetcher, backKeyTrap};
    Engine engine{services, view, appScenes()};
    double lastFrameMs = -1;
    double owedMs = 0;
};

WebApp* app = nullptr;

constexpr double frameMs = 1000.0 / FrameClock::framesPerSecond;
// After a pause (a hidden tab) the app resumes rather than racing through the missed frames.
constexpr int maxStepsPerCall = 4;

}  // namespace

// The functions the page calls. Each is exported by its name in Exports.def, which library.js
// calls them by; one renamed here and not there fails the link.
extern "C" {

// Steps the frames due at this time and returns the encoded page changes.
const std::uint8_t* tdt_frame(double nowMs) {
    app->view.clear();
    int steps = 1;
    if (app->lastFrameMs >= 0) {
        app->owedMs += nowMs - app->lastFrameMs;
        // A refresh a little early still counts, so 60 Hz screens step once per refresh.
        steps = static_cast<int>(std::floor((app->owedMs + 1.5) / frameMs));
        app->owedMs -= steps * frameMs;
        if (steps > maxStepsPerCall) {
            steps = maxStepsPerCall;
            app->owedMs = 0;
        }
    }
    app->lastFrameMs = nowMs;
    for (int i = 0; i < steps; ++i) app->engine.step();
    app->backKeyTrap.apply();
    return app->view.buffer().data();
}

// Size in bytes of the changes returned by the last tdt_frame.
std::uint32_t tdt_frame_size() { return static_cast<std::uint32_t>(app->view.buffer().size()); }

// Queues a page event for the next frame; its value is size bytes of UTF-8 at value; held says
// the page held it while the module started.
void tdt_event(std::uint32_t element, int type, const char* value, std::uint32_t size, int held) {
    app->engine.post({element, static_cast<EventType>(type), value ? std::string(value, size) : std::string(), held != 0});
}

// Queues a press of the back key: Escape, or the phone's back button, which popped the app's
// history entry.
void tdt_back(int fromHistory) {
    if (fromHistory) app->backKeyTrap.entryUsed();
    app->engine.pressBackKey();
}

// Builds the home screen, then runs its start steps: the page calls each in a task of its own
// after main, so that none runs long. The first frame draws what the start steps left.
void tdt_open() { app->engine.open("Home"); }
void tdt_start_scene() { app->engine.world().runPendingStarts(); }

// The page has its audio context: the clips can be made from now on.
void tdt_audio_ready() { app->audio.contextReady(); }

// Makes the next stretch of the clips not yet whole, an eighth of a second of sound (about a
// millisecond of work on a slow phone); the page calls it in its idle moments. 1 while some clip
// is still not whole.
int tdt_audio_make() { return app->audio.makeSome(SoundClips::sampleRate / 8) ? 1 : 0; }

// Fetch progress and completion.
void tdt_fetch_progress(int request, double loaded, double total) {
    app->fetcher.progress(request, loaded, total);
}
// outcome: 1 the file arrived, 0 it was answered without it, -1 no answer came.
void tdt_fetch_done(int request, int outcome, const char* body, std::uint32_t size) {
    app->fetcher.finish(request, outcome > 0, outcome < 0, body, size);
}
}

int main() {
    app = new WebApp;
    // Two objects of one naming scope are named in the console; the debug build also names a
    // lookup that two shown objects answer.
    app->engine.world().reportDuplicateNames(
        [](std::string_view name) { app->log.write("Two objects are named " + std::string(name)); });
#ifndef NDEBUG
    app->engine.world().checkLookups();
#endif
    // The home screen is built in the next task (tdt_open), when the page has started.
    tdt_start();
    return 0;
}
