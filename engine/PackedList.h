#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A content list packaged as a file of its own: the number of entries on the first line, then
// each entry as its length in bytes on a line and its text (which may hold line feeds) on the
// next. The game reads it once its file has arrived.
namespace PackedList {
// The file for the entries.
std::string pack(std::span<const std::string_view> entries);
// The entries of a file, made well-formed; nothing if the file is malformed or does not hold
// exactly expectedCount entries.
std::optional<std::vector<std::string>> parse(std::string_view file, std::size_t expectedCount);
}  // namespace PackedList
