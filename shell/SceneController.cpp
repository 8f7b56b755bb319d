#include "SceneController.h"

#include "../engine/FrameClock.h"
#include "../engine/SceneManager.h"
#include "../engine/World.h"
#include "../engine/services/Device.h"
#include "../engine/services/PreferenceStore.h"
#include "../engine/widgets/LoadingBar.h"
#include "AdServiceManager.h"
#include "HomeController.h"
#include "PreferenceKeys.h"
#include "SceneNames.h"

void SceneController::start() {
    services().device.setFullScreen(false);
    if (!context().scenes.previousScene().empty()) {
        const std::string chosen = services().store.getString(Keys::gameChoosen);
        for (const auto& [scene, tile] : tiles)
            if (scene == chosen && tile) object().world().focus(*tile);
    }
    // Half a second into a game, the home screen is built again out of sight, so that going
    // home only shows it.
    context().scenes.keepReady(SceneNames::home, FrameClock::framesPerSecond / 2);
}

void SceneController::SendGameChoosen(std::string_view name) {
    services().store.setString(Keys::gameChoosen, name);
    onChosen(name);
    // The game's files come while the players type their names, and its screen is built
    // ahead, out of sight, once they are here: Launch then only shows it.
    context().scenes.prepare(name);
}

void SceneController::GoToGameChoosen(bool enableAsynchronously) {
    if (enableAsynchronously) {
        if (loadingWindows) loadingWindows->setActive(true);
        if (!launching()) showFailure(false);
        launchInBackground();
    } else {
        context().scenes.load(services().store.getString(Keys::gameChoosen));
    }
    AdServiceManager::instance(object().world()).HideBanner();
}

void SceneController::GoToSceneByName(std::string_view name) {
    // Navigation is refused while the home rules are on screen.
    if (auto* home = sibling<HomeController>(); home && home->rulesAreShown) return;
    context().scenes.load(name);
}

bool SceneController::launching() const { return operation && !operation->isDone() && !operation->failed(); }

void SceneController::cancelLaunch() {
    stopAllSequences();
    context().scenes.cancelBackgroundLoad();
    operation.reset();
    if (loadingWindows) loadingWindows->setActive(false);
}

void SceneController::retryLaunch() {
    if (launching()) return;
    showFailure(false);
    launchInBackground();
}

void SceneController::showFailure(bool failed) {
    if (loadingProgress) loadingProgress->setActive(!failed);
    if (loadingFailed) loadingFailed->setActive(failed);
    if (failed && retryControl) object().world().focus(*retryControl);
}

void SceneController::launchInBackground() {
    // Taps on the launch control while a launch is under way join it.
    if (launching()) return;
    bool begun = false;
    startSequence([this, begun]() mutable {
        if (!begun) {
            begun = true;
            operation = context().scenes.loadAsync(services().store.getString(Keys::gameChoosen));
        }
        if (operation->failed()) {
            // The game's files could not be downloaded: the window says so and offers a retry.
            showFailure(true);
            return SequenceStep::done();
        }
        if (operation->isDone()) {
            // Still here once the load is over: the recorded scene does not exist. Give the
            // home screen back rather than leave the loading window up for good.
            if (loadingWindows) loadingWindows->setActive(false);
            return SequenceStep::done();
        }
        if (loadingBar) loadingBar->setCurrentPercent(static_cast<float>(operation->progress() * 100.0));
        return SequenceStep::nextFrame();
    });
}
