#include "SceneManager.h"

#include <algorithm>

#include "SceneObject.h"
#include "World.h"
#include "services/Log.h"

// By bytes once every open request knows its size, so a large file (a word list) weighs
// more than a picture; until then each file counts the same.
double SceneLoad::progress() const {
    if (done_) return 1.0;
    if (requests_.empty()) return 0.0;
    double sum = 0, loaded = 0, total = 0;
    bool sizesKnown = true;
    for (const auto& request : requests_) {
        sum += request->fraction();
        // A finished request without a size will not learn one any more, so it does not hold the
        // whole load back from counting by bytes.
        if (!request->finished && request->total == 0) sizesKnown = false;
        // At least 1, so that empty files cannot make the total zero and the division below
        // undefined.
        const double size = static_cast<double>(std::max<std::size_t>(request->total, 1));
        total += size;
        loaded += size * request->fraction();
    }
    // With files of 900 and 100 bytes at fractions 0.5 and 1, this gives 550 / 1000 = 0.55; while
    // a size is unknown, it gives 1.5 / 2 = 0.75.
    return sizesKnown ? loaded / total : sum / static_cast<double>(requests_.size());
}

SceneManager::SceneManager(SceneRegistry registry, World& world, Fetcher& fetcher, Log& log)
    : registry_(std::move(registry)), world_(world), fetcher_(fetcher), log_(log) {}

const std::string* SceneManager::file(std::string_view path) const {
    auto it = files_.find(path);
    return it == files_.end() ? nullptr : &it->second;
}

bool SceneManager::filesHere(const SceneDefinition& definition) const {
    for (const std::string& asset : definition.assets)
        if (!files_.count(asset)) return false;
    return true;
}

void SceneManager::load(std::string_view name) {
    pending_ = std::string(name);
    hasPending_ = true;
}

std::shared_ptr<FetchRequest> SceneManager::request(const std::string& path) {
    if (auto cached = files_.find(path); cached != files_.end()) {
        // A kept file gets a finished request of its own, so callers treat both cases alike. Its
        // body stays empty, and it never enters inFlight_, where keepArrivedFiles would copy that
        // body over the kept file.
        auto done = std::make_shared<FetchRequest>();
        done->loaded = done->total = cached->second.size();
        done->ok = done->finished = true;
        return done;
    }
    auto& flying = inFlight_[path];
    if (!flying) flying = fetcher_.fetch(path);
    return flying;
}

void SceneManager::prefetch(std::string_view name) {
    if (const SceneDefinition* definition = registry_.find(name))
        for (const std::string& asset : definition->assets) request(asset);
}

void SceneManager::prepare(std::string_view name) {
    prefetch(name);
    // Asking again keeps what is built and the wait already served; the prefetch above still asks
    // anew for files that failed.
    if (ahead_ == name) return;
    world_.dropSceneAhead();
    ahead_ = std::string(name);
    aheadWaitsAFrame_ = true;
}

void SceneManager::keepReady(std::string_view name, int afterFrames) {
    ready_ = std::string(name);
    readyAfterFrames_ = afterFrames;
}

void SceneManager::buildAheadWhenReady() {
    // A scene named by prepare goes first, since this needs ahead_ to be empty. With afterFrames
    // 30, thirty calls count up to 30 and the next one picks the scene.
    if (ahead_.empty() && !ready_.empty() && current_ != ready_ && !world_.sceneAhead()) {
        if (framesShown_ < readyAfterFrames_) {
            ++framesShown_;
            return;
        }
        ahead_ = ready_;
    }
    if (ahead_.empty() || world_.sceneAhead()) return;
    if (aheadWaitsAFrame_) {
        aheadWaitsAFrame_ = false;
        return;
    }
    const SceneDefinition* definition = registry_.find(ahead_);
    if (!definition) {
        ahead_.clear();
        return;
    }
    // Until every file is here this does nothing, and it is tried again on later frames.
    if (filesHere(*definition)) world_.buildSceneAhead(ahead_, definition->build);
}

std::shared_ptr<SceneLoad> SceneManager::loadAsync(std::string_view name) {
    if (background_ && background_->name_ == name) return background_;
    auto load = std::make_shared<SceneLoad>();
    load->name_ = std::string(name);
    if (const SceneDefinition* definition = registry_.find(name))
        for (const std::string& asset : definition->assets) load->requests_.push_back(request(asset));
    // Takes the place of a load of another scene, which then never completes; its fetches run on
    // in inFlight_ and their files are still kept.
    background_ = load;
    return load;
}

void SceneManager::keepArrivedFiles() {
    for (auto it = inFlight_.begin(); it != inFlight_.end();) {
        FetchRequest& flying = *it->second;
        if (!flying.finished) {
            ++it;
            continue;
        }
        // A file that failed is asked for again by the next load that needs it.
        if (flying.ok) files_[it->first] = flying.body;
        // A load holding this request keeps it alive, so backgroundArrived can still read its
        // finished flag.
        it = inFlight_.erase(it);
    }
}

bool SceneManager::endOfFrame() {
    keepArrivedFiles();
    if (hasPending_) {
        // A load at once wins over a background load still under way; a scene whose files
        // are not all here loads as soon as they are.
        hasPending_ = false;
        background_.reset();
        const SceneDefinition* definition = registry_.find(pending_);
        if (definition && !filesHere(*definition)) {
            loadAsync(pending_)->opensAnyway_ = true;
            return false;
        }
        return replaceWith(pending_);
    }
    if (background_ && backgroundArrived()) {
        std::shared_ptr<SceneLoad> load = std::move(background_);
        // A launch waits for its files: one that got no answer stops it, and the launcher offers
        // to try again. Otherwise (and for a load at once) a file that failed is missing from the
        // scene, which opens all the same and says so where it needs the file.
        if (!load->opensAnyway_ && downloadFailed(*load)) {
            load->failed_ = true;
            return false;
        }
        const bool replaced = replaceWith(load->name_);
        load->done_ = true;
        return replaced;
    }
    buildAheadWhenReady();
    return false;
}

bool SceneManager::downloadFailed(const SceneLoad& load) {
    for (const auto& request : load.requests_)
        if (request->unreachable) return true;
    return false;
}

// True at once for a load without requests, so a scene that needs no files opens at the end of the
// same frame.
bool SceneManager::backgroundArrived() const {
    for (const auto& request : background_->requests_)
        if (!request->finished) return false;
    return true;
}

bool SceneManager::replaceWith(const std::string& name) {
    const SceneDefinition* definition = registry_.find(name);
    if (!definition) {
        log_.write("Scene not found: " + name);
        return false;
    }
    previous_ = std::move(current_);
    current_ = name;
    framesShown_ = 0;
    const SceneObject* ahead = world_.sceneAhead();
    if (ahead && ahead->name() == name) {
        world_.showSceneAhead();
    } else {
        world_.dropSceneAhead();
        world_.replaceScene(name, definition->build);
    }
    ahead_.clear();
    return true;
}
