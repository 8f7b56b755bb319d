#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The words of a word-list file sorted by length, as views into the file's text (a list of
// 150 kB makes no copy of its 17,000 words): one word a line, split at each line feed
// and nowhere else, nothing trimmed, lengths counted in characters.
namespace WordBuckets {
// Lines of fewer than this many characters are left out.
inline constexpr int shortestKept = 3;

// How many words of each drawn length (4 to 10) a draw may use: positions 1 to size - 1.
inline constexpr int shortestDrawn = 4, longestDrawn = 10;
inline constexpr std::array<int, 7> tableSizes{336, 992, 2040, 3145, 3636, 3599, 3001};
constexpr int tableSize(int length) {
    return length < shortestDrawn || length > longestDrawn ? 0 : tableSizes[static_cast<std::size_t>(length - shortestDrawn)];
}

// The number of characters of well-formed UTF-8 text.
std::size_t characters(std::string_view text);
// The lines of the text, in order, split at each line feed; they point into the text.
std::vector<std::string_view> lines(std::string_view text);
// The lines of shortestKept to maxSizeOfWord - 1 characters, by length, in file order; every
// length in that range has a bucket, empty or not.
std::map<int, std::vector<std::string_view>> sort(const std::vector<std::string_view>& lines, int maxSizeOfWord);
}  // namespace WordBuckets
