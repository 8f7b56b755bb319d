#include "LanguageManager.h"

#include "../engine/services/Log.h"
#include "../engine/services/PreferenceStore.h"
#include "Language.h"
#include "PreferenceKeys.h"

void LanguageManager::start() {
    PreferenceStore& store = services().store;
    SetLanguage(store.hasKey(Keys::language) ? store.getInt(Keys::language) : Language::french);
}

void LanguageManager::SetLanguage(int language) {
    services().store.setInt(Keys::language, language);
    if (language == Language::english) {
        services().log.write("EN");
        for (SceneObject* item : FR_Items) item->setActive(false);
        for (SceneObject* item : EN_Items) item->setActive(true);
    } else if (language == Language::french) {
        services().log.write("FR");
        for (SceneObject* item : FR_Items) item->setActive(true);
        for (SceneObject* item : EN_Items) item->setActive(false);
    } else {
        return;
    }
    for (auto& listener : listeners_) listener(language);
}
