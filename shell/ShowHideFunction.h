#pragma once
#include "../engine/Component.h"
#include "../engine/SceneObject.h"

// Shows a hidden object and hides a shown one, by its own flag.
class ShowHideFunction : public Component {
public:
    void ShowHide(SceneObject& obj) { obj.setActive(!obj.activeSelf()); }
};
