/*
 * Brings a button to rest, handling its animation and its image separately, so a button may lack
 * either one.
 */
#include "ButtonAnimation.h"

#include "../engine/SceneObject.h"
#include "../engine/widgets/Animation.h"
#include "../engine/widgets/Image.h"

void stopButtonAnimation(SceneObject& button) {
    if (auto* animation = button.getComponent<Animation>()) animation->stop();
    if (auto* image = button.getComponent<Image>()) {
        Colour colour = image->colour();
        colour.a = 1.0f;
        image->setColour(colour);
    }
}
