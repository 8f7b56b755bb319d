/*
 * Turns a word list into buckets by word length: lines cuts the text into views, characters
 * measures one view and sort files it. The views point into the caller's text, so that text must
 * outlive the buckets too.
 */
#include "WordBuckets.h"

#include <algorithm>

namespace WordBuckets {

std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes have 10 as their top bits and are skipped: "été" is five bytes but
    // counts 3.
    for (const char byte : text)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
    return count;
}

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    result.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        result.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    // Text ending in a line feed gives a last empty line, which sort drops as too short.
    result.emplace_back(text.substr(start));
    return result;
}

std::map<int, std::vector<std::string_view>> sort(const std::vector<std::string_view>& lines, int maxSizeOfWord) {
    std::map<int, std::vector<std::string_view>> words;
    for (int length = shortestKept; length < maxSizeOfWord; ++length) words[length];
    for (const std::string_view line : lines) {
        const std::size_t length = characters(line);
        if (length >= static_cast<std::size_t>(shortestKept) && length < static_cast<std::size_t>(maxSizeOfWord))
            words[static_cast<int>(length)].push_back(line);
    }
    return words;
}

}  // namespace WordBuckets
