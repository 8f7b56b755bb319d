#include "Engine.h"

#include "services/BackKeyTrap.h"

Engine::Engine(Services& services, View& view, SceneRegistry scenes)
    : services_(services),
      view_(view),
      scenes_(std::move(scenes), world_, services.fetcher, services.log),
      context_{services, input_, clock_, world_, scenes_, windows_} {
    world_.setContext(context_);
}

void Engine::open(std::string_view scene) {
    scenes_.load(scene);
    scenes_.endOfFrame();
}

void Engine::step() {
    input_.beginFrame();
    // Events that arrive while this step runs wait for the next one.
    std::deque<ViewEvent> events;
    events.swap(events_);
    for (const ViewEvent& event : events) {
        // A tap in a scene's first frame, or on a window the previous event opened, reaches
        // components whose start step has run.
        world_.runPendingStarts();
        world_.dispatch(event);
        windows_.update();
    }
    // The back key closes the window on top; with none open, it is the scene's (a game goes
    // home) or, if nothing wants it, the system's.
    if (input_.backKeyDown() && windows_.closeTop()) input_.consumeBackKey();
    world_.runFrame();
    // A new scene is first drawn as its start steps leave it: its language, names and card.
    if (scenes_.endOfFrame()) world_.runPendingStarts();
    windows_.update();
    services_.backKeyTrap.setCatchBackKey(!windows_.empty() || world_.wantsBackKey());
    // Drawing first moves surviving objects out of a scene before its elements are removed.
    world_.render(view_);
    world_.removeDestroyed(view_);
    ++clock_.frame;
}
