#pragma once

class SceneObject;

// Stops the animation of a button and sets its image's alpha to exactly 1, keeping its colour,
// so a button left half-faded by its animation becomes fully opaque.
void stopButtonAnimation(SceneObject& button);
