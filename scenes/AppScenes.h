#pragma once
#include "../engine/SceneRegistry.h"

// Every scene of the app, by name.
SceneRegistry appScenes();

// The builders, one per scene.
void buildHome(SceneObject& root);
void buildGame5(SceneObject& root);
