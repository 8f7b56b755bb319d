#include "GameContent.h"

#include "../engine/Component.h"
#include "../engine/PackedList.h"
#include "../engine/SceneManager.h"
#include "../scenes/GameDescriptor.h"
#include "../shell/Language.h"
#include "texts/Texts.h"

namespace GameContent {

std::optional<std::vector<std::string>> load(const Component& game, const ListInfo& list) {
    const std::string* file = game.context().scenes.file(list.file());
    if (!file) return std::nullopt;
    auto entries = PackedList::parse(*file);
    // An empty list has no card to draw: the game says its cards are missing instead.
    if (!entries || entries->empty()) return std::nullopt;
    return entries;
}

std::optional<std::vector<std::string>> load(const Component& game, const GameList& list) {
    return load(game, Language::isEnglish(game.services().store) ? list.english : list.french);
}

std::string_view missingMessage(PreferenceStore& store) { return Texts::of(store, Text::cards_missing); }

}  // namespace GameContent
