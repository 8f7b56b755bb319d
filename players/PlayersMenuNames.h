#pragma once
#include <array>
#include <string_view>

// The names of the home screen's elements that the page finds before the module is up, to open
// the players menu at once when a tile is tapped (web/boot.js). The home scene builds them with
// these names and the web build writes them into the page's script, so the two never differ.
// A pair holds the French element, then the English one.
namespace PlayersMenuNames {
// The menu's name: the scene kit names the window and its close control after it.
inline constexpr std::string_view menu = "PlayersMenu";
inline constexpr std::string_view window = "PlayersMenuWindow";
inline constexpr std::string_view close = "PlayersMenuClose";
// The count slider, and the count as each language says it.
inline constexpr std::string_view slider = "slider";
inline constexpr std::array<std::string_view, 2> count{"textJoueurs", "textPlayers"};
// The chosen game's title and description.
inline constexpr std::array<std::string_view, 2> chosenTitle{"chosenTitleFR", "chosenTitleEN"};
inline constexpr std::array<std::string_view, 2> chosenDescription{"chosenDescriptionFR", "chosenDescriptionEN"};
// A game's tile is named this followed by the game's number; player n's name field is named n.
inline constexpr std::string_view tilePrefix = "ChooseGame";
}  // namespace PlayersMenuNames
