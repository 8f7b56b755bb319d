#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SceneRegistry.h"
#include "services/Fetcher.h"

class World;
class Log;

// A scene loading in the background: its packaged files are fetched, then it replaces the
// current scene at the end of the frame in which the last one arrived.
class SceneLoad {
public:
    // Progress from 0 to 1.
    double progress() const;
    // True once the scene has replaced the previous one.
    bool isDone() const { return done_; }
    // True once the load has stopped because a file got no answer (offline, a cut connection);
    // the scene never opens. Asking for the scene again fetches the missing files again. A file
    // that was answered without its content (missing from the site) does not stop it.
    bool failed() const { return failed_; }
    // The scene being loaded.
    const std::string& sceneName() const { return name_; }

private:
    friend class SceneManager;
    std::string name_;
    std::vector<std::shared_ptr<FetchRequest>> requests_;
    bool done_ = false;
    bool failed_ = false;
    bool opensAnyway_ = false;  // a load at once: the scene opens without the files that failed
};

// Loads scenes by name, at once (at the end of the current frame) or in the background.
// Every load replaces the whole current scene; only persistent objects survive it. The files
// a scene needs are kept once they arrived, for its components to read and for later loads;
// a load at once of a scene whose files have not all arrived waits for them.
class SceneManager {
public:
    SceneManager(SceneRegistry registry, World& world, Fetcher& fetcher, Log& log);

    // Loads the named scene at the end of this frame, or as soon as its files are here.
    void load(std::string_view name);
    // A packaged file that arrived with a scene, or null if it never did.
    const std::string* file(std::string_view path) const;
    // Starts fetching the named scene's files ahead of its load (a game chosen on the home
    // screen, while the players type their names), so that its launch needs no wait.
    void prefetch(std::string_view name);
    // Fetches the named scene's files and, once they are all here, builds the scene ahead, out
    // of sight (World::buildSceneAhead), so that its load only shows it. Building waits at
    // least a frame, so it never weighs on the frame that asked. Asking for another scene
    // drops the one built ahead; any load of another scene drops it too.
    void prepare(std::string_view name);
    // Keeps the named scene built ahead whenever another scene has been on screen for the given
    // frames and nothing else is being built ahead, so that going back to it (the home screen,
    // from a game) only shows it.
    void keepReady(std::string_view name, int afterFrames);
    // Starts loading the named scene in the background. Asking again for the scene already
    // loading returns the same load. A file that gets no answer stops the load
    // (SceneLoad::failed).
    std::shared_ptr<SceneLoad> loadAsync(std::string_view name);
    // Calls off the background load under way, if any; its scene never opens.
    void cancelBackgroundLoad() { background_.reset(); }
    // The name of the scene on screen.
    const std::string& currentScene() const { return current_; }
    // The name of the scene it replaced; empty while the first scene is on screen.
    const std::string& previousScene() const { return previous_; }
    // Applies a requested or completed load (called by the engine at the end of each frame);
    // returns whether a new scene replaced the old one.
    bool endOfFrame();

private:
    bool replaceWith(const std::string& name);
    bool filesHere(const SceneDefinition& definition) const;
    bool backgroundArrived() const;
    static bool downloadFailed(const SceneLoad& load);
    std::shared_ptr<FetchRequest> request(const std::string& path);
    void keepArrivedFiles();
    void buildAheadWhenReady();

    SceneRegistry registry_;
    World& world_;
    Fetcher& fetcher_;
    Log& log_;
    std::string current_;
    std::string previous_;
    std::string pending_;
    bool hasPending_ = false;
    std::shared_ptr<SceneLoad> background_;
    std::string ahead_;  // the scene to build ahead, or empty
    bool aheadWaitsAFrame_ = false;
    std::string ready_;  // the scene kept built ahead while another is on screen, or empty
    int readyAfterFrames_ = 0;
    int framesShown_ = 0;  // frames the current scene has been on screen, up to readyAfterFrames_
    std::map<std::string, std::string, std::less<>> files_;
    std::map<std::string, std::shared_ptr<FetchRequest>, std::less<>> inFlight_;
};
