/*
 * Flattens a game's texts into one packed list and rebuilds them from it. Both directions rely on
 * the same order of three, key, French, English, since no string in the list says which it is.
 */
#include "GameTextsFile.h"

#include <charconv>

#include "../engine/PackedList.h"

namespace GameTextsFile {

std::string path(int game) { return "texts/game" + std::to_string(game) + ".txt"; }

std::string pack(std::span<const Entry> entries) {
    std::vector<std::string> flat;
    flat.reserve(entries.size() * 3);
    for (const Entry& entry : entries) {
        flat.push_back(std::to_string(entry.key));
        flat.push_back(entry.french);
        flat.push_back(entry.english);
    }
    return PackedList::pack(flat);
}

std::optional<std::vector<Entry>> parse(std::string_view file, std::size_t keyCount) {
    const auto flat = PackedList::parse(file);
    if (!flat || flat->size() % 3 != 0) return std::nullopt;
    std::vector<Entry> entries;
    entries.reserve(flat->size() / 3);
    for (std::size_t i = 0; i < flat->size(); i += 3) {
        const std::string& number = (*flat)[i];
        std::uint16_t key = 0;
        const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), key);
        // The number must be read to its end: "12x" stops early and 70000 overflows 16 bits. With
        // a keyCount of 300, 299 passes and 300 refuses the whole file.
        if (number.empty() || error != std::errc() || stop != number.data() + number.size() || key >= keyCount)
            return std::nullopt;
        entries.push_back({key, (*flat)[i + 1], (*flat)[i + 2]});
    }
    return entries;
}

}  // namespace GameTextsFile
