#include "LanguageManager.h"

#include "../engine/services/Device.h"
#include "../engine/services/Log.h"
#include "../engine/services/PreferenceStore.h"
#include "Language.h"
#include "PreferenceKeys.h"

void LanguageManager::start() {
    PreferenceStore& store = services().store;
    SetLanguage(store.hasKey(Keys::language) ? store.getInt(Keys::language) : Language::french);
}

void LanguageManager::SetLanguage(int language) {
    // The code is stored as given; every value but English shows the French set, as every
    // other reader takes it, so that the screen never shows both languages or neither.
    services().store.setInt(Keys::language, language);
    const int shown = language == Language::english ? Language::english : Language::french;
    const bool english = shown == Language::english;
    services().log.write(english ? "EN" : "FR");
    services().device.setPageLanguage(english ? "en" : "fr");
    for (SceneObject* item : FR_Items) item->setActive(!english);
    for (SceneObject* item : EN_Items) item->setActive(english);
    for (auto& listener : listeners_) listener(shown);
}
