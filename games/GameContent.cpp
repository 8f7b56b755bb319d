#include "GameContent.h"

#include "../engine/Component.h"
#include "../engine/PackedList.h"
#include "../engine/SceneManager.h"
#include "../shell/Language.h"

namespace GameContent {

std::optional<std::vector<std::string>> load(const Component& game, const ListInfo& list) {
    const std::string* file = game.context().scenes.file(list.file());
    if (!file) return std::nullopt;
    auto entries = PackedList::parse(*file);
    // An empty list has no card to draw: the game says its cards are missing instead.
    if (!entries || entries->empty()) return std::nullopt;
    return entries;
}

const ListInfo& pick(PreferenceStore& store, const ListInfo& french, const ListInfo& english) {
    return Language::pick(store, french, english);
}

std::string_view missingMessage(PreferenceStore& store) {
    return Language::isEnglish(store)
               ? "This game's cards could not be loaded. Go back home and start the game again."
               : "Les cartes de ce jeu n'ont pas pu être chargées. Revenez à l'accueil et relancez le jeu.";
}

}  // namespace GameContent
