/*
 * Registers the home scene with no files to fetch, then each game that has a builder, with its
 * files.
 */
#include "AppScenes.h"

#include "../shell/SceneNames.h"
#include "GameRegistry.h"
#include "GameScreen.h"

SceneRegistry appScenes() {
    SceneRegistry scenes;
    scenes.add(std::string(SceneNames::home), {{}, buildHome});
    for (const GameEntry& entry : gameRegistry()) {
        if (!entry.built()) continue;
        // The entry lies in the registry's static array, so its address outlasts this loop.
        scenes.add(std::string(entry.scene), {entry.files(), GamesModule::SceneBuilder{&entry}});
    }
    return scenes;
}
