#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "Lists.h"

// A compiled content list of exactly N entries: the build fails if the entries written do not
// match the count the game expects.
template <std::size_t N, class... Entries>
consteval std::array<std::string_view, N> contentList(const Entries&... entries) {
    static_assert(sizeof...(Entries) == N, "the list does not hold the expected number of entries");
    return {std::string_view(entries)...};
}
