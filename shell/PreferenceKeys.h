#pragma once
#include <string>
#include <string_view>

// Every key of the preference store. Built keys are a prefix followed by a whole number in
// decimal: the name of player 3 is under "Player3".
namespace Keys {
inline constexpr std::string_view language = "Language";
inline constexpr std::string_view numberOfPlayers = "NumberOfPlayers";
inline constexpr std::string_view playerPrefix = "Player";
inline constexpr std::string_view gameChoosen = "GameChoosen";
inline constexpr std::string_view firstLaunch = "FirstLaunch";
inline constexpr std::string_view tutorialPrefix = "Tutorial";
inline constexpr std::string_view music = "Music";
inline constexpr std::string_view sliderVolume = "SliderVolume";
inline constexpr std::string_view gdpr = "GDPR";
inline constexpr std::string_view installHintDismissed = "InstallHintDismissed";

// A built key: prefix followed by number.
inline std::string numbered(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }
// The key of player n's name.
inline std::string player(int n) { return numbered(playerPrefix, n); }
// The key of game n's tutorial flag.
inline std::string tutorial(int n) { return numbered(tutorialPrefix, n); }
}  // namespace Keys
