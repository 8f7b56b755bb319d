#include "AppScenes.h"

SceneRegistry appScenes() {
    SceneRegistry scenes;
    scenes.add("Home", {{}, buildHome});
    scenes.add("Game5", {{"img/game5.svg"}, buildGame5});
    return scenes;
}
