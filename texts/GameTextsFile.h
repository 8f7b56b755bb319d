#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A game's own texts (its tutorial, tip and captions: every gameN_ text of the tables but the
// title, line and description the home screen shows), packaged in a file of their own that the
// web build fetches with the game's scene instead of compiling them into the first module.
// Both languages stand in the one file, so the language switch needs no fetch. The file is a
// packed list (engine/PackedList.h) of three entries a text: its key's number, its French and
// its English.
namespace GameTextsFile {
struct Entry {
    std::uint16_t key = 0;
    std::string french, english;
};
// The packaged file of game n's texts, relative to the app: "texts/game5.txt".
std::string path(int game);
// The file for the entries.
std::string pack(std::span<const Entry> entries);
// The entries of a file; nothing if it is damaged (not a packed list, not three entries a
// text, or a key's number that is not a number below keyCount).
std::optional<std::vector<Entry>> parse(std::string_view file, std::size_t keyCount);
}  // namespace GameTextsFile
