#pragma once
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "../engine/Callback.h"
#include "../engine/Component.h"

class LoadingBar;
class SceneLoad;

// Launches games from the home screen: a tile records the chosen game, the players menu's
// launch control loads it, at once or behind the loading window.
class SceneController : public Component {
public:
    LoadingBar* loadingBar = nullptr;       // set in the scene: the bar inside the loading window
    SceneObject* loadingWindows = nullptr;  // set in the scene: hidden until a background launch
    SceneObject* loadingProgress = nullptr;  // set in the scene: the hourglass, the caption and the bar
    SceneObject* loadingFailed = nullptr;    // set in the scene: the download's failure and its retry
    SceneObject* retryControl = nullptr;     // set in the scene: the retry, which takes the focus on a failure
    // Set in the scene: what shows the game chosen, told each time one is.
    Callback<void(std::string_view)> onChosen;
    // Set in the scene: each game's scene and the tile that chooses it.
    std::vector<std::pair<std::string_view, SceneObject*>> tiles;

    // Switches full-screen mode off. Back from a game, the focus goes to that game's tile.
    void start() override;
    // Records the chosen game's scene name and prepares its scene (SceneManager::prepare).
    void SendGameChoosen(std::string_view name);
    // Loads the recorded game, at once or in the background behind the loading window.
    void GoToGameChoosen(bool enableAsynchronously);
    // Loads the named scene at once.
    void GoToSceneByName(std::string_view name);
    // Calls a background launch off and hides the loading window (the back key, through it).
    void cancelLaunch();
    // Launches the recorded game again after its files could not be downloaded.
    void retryLaunch();

private:
    bool launching() const;
    void launchInBackground();
    void showFailure(bool failed);
    std::shared_ptr<SceneLoad> operation;
};
