#pragma once
#include "../engine/SceneRegistry.h"

// Every scene of the app, by name: the home screen and each landed game of the registry.
SceneRegistry appScenes();

// The home screen's builder.
void buildHome(SceneObject& root);
