#pragma once
#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "../../engine/services/Device.h"
#include "../../engine/services/TaggedValue.h"
#include "../../players/PlayerRoster.h"
#include "../../players/PlayersMenuNames.h"
#include "../../shell/Language.h"
#include "../../shell/PreferenceKeys.h"
#include "WebStore.h"

// The rules and names the page's own scripts share with the module, taken from the code that
// holds them: how a stored value is read, the player count's bounds, the install ways, and the
// players menu's names. The build writes them as TDT_RULES.<group>.<name> (tools/page_rules),
// which web/boot.js and library.js read as {{{ TDT_RULES.players.max }}}.
namespace PageRules {

// A number, a name, or a pair of names (French, then English).
using Value = std::variant<int, std::string_view, std::array<std::string_view, 2>>;

struct Rule {
    std::string_view group;
    std::string_view name;
    Value value;
};

inline int code(Device::Install way) { return static_cast<int>(way); }

inline std::vector<Rule> all() {
    return {
        // A stored value: localStorage holds it under the prefix and its key, as tagged text.
        {"store", "prefix", WebStore::keyPrefix},
        {"store", "intTag", TaggedValue::intTag},
        {"store", "stringTag", TaggedValue::stringTag},
        {"store", "intMin", std::numeric_limits<int>::min()},
        {"store", "intMax", std::numeric_limits<int>::max()},
        {"keys", "language", Keys::language},
        {"keys", "numberOfPlayers", Keys::numberOfPlayers},
        {"keys", "playerPrefix", Keys::playerPrefix},
        {"language", "english", Language::english},
        {"players", "min", PlayerRoster::minPlayers},
        {"players", "max", PlayerRoster::maxPlayers},
        {"install", "none", code(Device::Install::none)},
        {"install", "prompt", code(Device::Install::prompt)},
        {"install", "byHand", code(Device::Install::byHand)},
        {"menu", "window", PlayersMenuNames::window},
        {"menu", "close", PlayersMenuNames::close},
        {"menu", "slider", PlayersMenuNames::slider},
        {"menu", "count", PlayersMenuNames::count},
        {"menu", "chosenTitle", PlayersMenuNames::chosenTitle},
        {"menu", "chosenDescription", PlayersMenuNames::chosenDescription},
        {"menu", "tilePrefix", PlayersMenuNames::tilePrefix},
    };
}

}  // namespace PageRules
