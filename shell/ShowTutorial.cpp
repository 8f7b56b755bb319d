/*
 * Uses one stored key per game to choose between opening the tutorial and showing the game's other
 * objects.
 */
#include "ShowTutorial.h"

#include "../engine/services/PreferenceStore.h"
#include "../engine/widgets/ModalWindow.h"
#include "ConseilsManager.h"
#include "PreferenceKeys.h"

void ShowTutorial::start() {
    PreferenceStore& store = services().store;
    const std::string key = Keys::tutorial(actualGame);
    if (!store.hasKey(key)) {
        if (panelTutorial) panelTutorial->open();
        // Any value marks the visit, since only the key's presence is tested.
        store.setInt(key, 1);
        return;
    }
    for (SceneObject* object : othersObjects)
        if (object) object->setActive(true);
    if (auto* tips = sibling<ConseilsManager>()) tips->usePanelTutorial = false;
}
