#pragma once
#include <string>
#include <string_view>

namespace Utf8 {
// The text with every ill-formed part replaced by U+FFFD: a lone surrogate (as the page's
// UTF-16 would give it, encoded on its own) becomes one U+FFFD, any other byte that starts no
// valid character one U+FFFD each. Well-formed text comes back unchanged.
std::string wellFormed(std::string_view text);
}  // namespace Utf8
