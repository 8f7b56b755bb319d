#pragma once
#include <deque>
#include <string_view>

#include "EngineContext.h"
#include "FrameClock.h"
#include "Input.h"
#include "SceneManager.h"
#include "View.h"
#include "WindowStack.h"
#include "World.h"

// Runs the app: queues page events and key presses, then steps fixed frames. One step handles
// the queued events, gives a press of the back key to the window on top, runs the components,
// applies removals and scene loads, and pushes the frame's changes to the view.
class Engine {
public:
    Engine(Services& services, View& view, SceneRegistry scenes);

    // Loads the first scene; it shows after the next step.
    void open(std::string_view scene);
    // Queues a page event for the next step.
    void post(ViewEvent event) { events_.push_back(std::move(event)); }
    // Reports a press of the back key for the next step.
    void pressBackKey() { input_.pressBackKey(); }
    // Steps one frame.
    void step();

    // The engine context components see.
    EngineContext& context() { return context_; }
    // The scene tree.
    World& world() { return world_; }
    // Scene loading.
    SceneManager& scenes() { return scenes_; }
    // The frame clock.
    const FrameClock& clock() const { return clock_; }
    // The windows open.
    const WindowStack& windows() const { return windows_; }

private:
    Services& services_;
    View& view_;
    Input input_;
    FrameClock clock_;
    WindowStack windows_;
    World world_;
    SceneManager scenes_;
    EngineContext context_;
    std::deque<ViewEvent> events_;
};
