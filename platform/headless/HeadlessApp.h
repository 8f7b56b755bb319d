#pragma once
#include <string>
#include <string_view>

#include "../../engine/Engine.h"
#include "HeadlessServices.h"
#include "MemoryStore.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"

// The app on the native backend: the real scenes with an in-memory page, a memory store,
// scripted random numbers and a clock the caller steps. Tests and tools drive it as a person
// would: by the names of what is on screen.
class HeadlessApp {
public:
    // The services, public so a test can set them up or read them.
    MemoryStore store;
    ScriptedRandom random;
    RecordingLog log;
    RecordingDevice device;
    RecordingAudio audio;
    RecordingAdService ads;
    MemoryFetcher fetcher;
    RecordingBackKeyTrap backKeyTrap;
    RecordingView view;

    // The app's own scenes, or the given ones.
    HeadlessApp();
    explicit HeadlessApp(SceneRegistry scenes);
    // The given scenes drawn into another view (the browser's encoder, for a test that reads
    // what the page would receive); view then stays empty.
    HeadlessApp(SceneRegistry scenes, View& drawTo);
    // Stores what a returning user has: the first-launch window dismissed and consent given.
    void returningUser();
    // Loads the first scene (the home screen unless named) and steps one frame to show it.
    void open(std::string_view scene = "Home");
    // Steps frames.
    void step(int frames = 1);
    // Taps the shown element of that name, then steps a frame.
    void tap(std::string_view name);
    // Types into the shown text field of that name (replacing its text), then steps a frame.
    void type(std::string_view name, std::string_view text);
    // Moves the shown slider of that name, then steps a frame.
    void slide(std::string_view name, float value);
    // Presses the back key, then steps a frame.
    void pressBack();
    // The text shown by the element of that name ("" if there is none).
    std::string text(std::string_view name) const;
    // The value of the form control of that name.
    std::string value(std::string_view name) const;
    // An attribute of the element of that name ("" if either is missing).
    std::string attribute(std::string_view name, const std::string& attribute) const;
    // Whether the element of that name is on the page and shown.
    bool shown(std::string_view name) const;
    // Whether the element of that name is on the page and hidden, by its own flag or an
    // ancestor's; false if there is none, so a misspelt or removed name fails the check.
    bool hidden(std::string_view name) const;
    // Whether the element of that name is on the page and carries the CSS class.
    bool hasClass(std::string_view name, std::string_view cssClass) const;
    // The name of the element that has the focus the app gave last ("" if none).
    std::string focused() const;
    // The scene on screen.
    const std::string& scene() { return engine_.scenes().currentScene(); }
    // The engine.
    Engine& engine() { return engine_; }

private:
    ElementId require(std::string_view name) const;
    void post(std::string_view name, EventType type, std::string_view value);

    Services services_;
    Engine engine_;
};
