#pragma once
#include <vector>

#include "../engine/Callback.h"
#include "../engine/Component.h"

// The French/English switch of a scene with fixed texts in both languages: shows the objects
// of one language and hides those of the other.
class LanguageManager : public Component {
public:
    std::vector<SceneObject*> FR_Items;  // set in the scene: shown only in French
    std::vector<SceneObject*> EN_Items;  // set in the scene: shown only in English

    // Applies the stored language, French when none is stored.
    void start() override;
    // Stores a language code and applies it: 1 shows English, any other value (0, or a
    // damaged 2 or -1, which is stored as it is) shows French.
    void SetLanguage(int language);
    // Called with the code after every applied change, for texts that are not separate
    // objects (such as the placeholder of a field).
    void onApplied(Callback<void(int)> listener) { listeners_.push_back(std::move(listener)); }

private:
    std::vector<Callback<void(int)>> listeners_;
};
