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
std::string pack(std::span<const std::string> entries);
// The entries of a file, as many as its first line says, made well-formed; nothing if the file
// is malformed.
std::optional<std::vector<std::string>> parse(std::string_view file);
}  // namespace PackedList
