/*
 * Keeps the screen awake for the life of a game scene, and turns the back key or a button's
 * request into a scene load.
 */
#include "GameController.h"

#include "../engine/Input.h"
#include "../engine/SceneManager.h"
#include "../engine/services/Device.h"
#include "ButtonAnimation.h"

void GameController::start() {
    services().device.setFullScreen(false);
    services().device.keepScreenOn(true);
}

// Undoes only the keepScreenOn of start; the full-screen setting stays as it is.
void GameController::onDestroy() { services().device.keepScreenOn(false); }

void GameController::update() {
    if (context().input.consumeBackKey()) context().scenes.load("Home");
}

void GameController::GoToScene(std::string_view scene) { context().scenes.load(scene); }

void GameController::StopAnimationButton(SceneObject& button) { stopButtonAnimation(button); }
