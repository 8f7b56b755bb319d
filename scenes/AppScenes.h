#pragma once
#include "../engine/SceneRegistry.h"

// Every scene of the app, by name.
SceneRegistry appScenes();

// The builders, one per scene.
void buildHome(SceneObject& root);
void buildGame5(SceneObject& root);
void buildGame6(SceneObject& root);
void buildGame7(SceneObject& root);
void buildGame8(SceneObject& root);
void buildGame9(SceneObject& root);
void buildGame14(SceneObject& root);
