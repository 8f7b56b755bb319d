#include "PackedList.h"

#include <charconv>

#include "Utf8.h"

namespace PackedList {

std::string pack(std::span<const std::string> entries) {
    std::string file = std::to_string(entries.size()) + "\n";
    for (const std::string& entry : entries) {
        file += std::to_string(entry.size());
        file += '\n';
        file += entry;
        file += '\n';
    }
    return file;
}

namespace {
// Reads a decimal number ended by a line feed, moving past both.
std::optional<std::size_t> number(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos || end == 0 || end > 9) return std::nullopt;
    std::size_t value = 0;
    const auto [stop, error] = std::from_chars(rest.data(), rest.data() + end, value);
    if (error != std::errc() || stop != rest.data() + end) return std::nullopt;
    rest.remove_prefix(end + 1);
    return value;
}
}  // namespace

std::optional<std::vector<std::string>> parse(std::string_view file) {
    std::string_view rest = file;
    const auto count = number(rest);
    // Every entry takes at least three bytes (a length, its line feed and the text's), so a
    // count the file cannot hold is damage, caught before any room is set aside for it.
    if (!count || *count > rest.size() / 3) return std::nullopt;
    std::vector<std::string> entries;
    entries.reserve(*count);
    for (std::size_t i = 0; i < *count; ++i) {
        const auto size = number(rest);
        if (!size || *size + 1 > rest.size() || rest[*size] != '\n') return std::nullopt;
        entries.push_back(Utf8::wellFormed(rest.substr(0, *size)));
        rest.remove_prefix(*size + 1);
    }
    if (!rest.empty()) return std::nullopt;
    return entries;
}

}  // namespace PackedList
