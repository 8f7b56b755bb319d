#pragma once
#include <string>
#include <string_view>
#include <vector>

// French typography, applied by the build to every French text (the content lists and the
// interface's table) so that a mark never wraps onto a line of its own: a narrow no-break
// space before ? ! ; and inside « », a no-break space before :, and "…" for "...".
namespace Typography {

inline constexpr std::string_view noBreakSpace = "\xC2\xA0";             // U+00A0, before :
inline constexpr std::string_view narrowNoBreakSpace = "\xE2\x80\xAF";   // U+202F, before ? ! ; », after «

// The text with French typography. The one ordinary space before a mark becomes the no-break
// one; a mark glued to its word ("Hein?") gets it too when the mark ends the word. Marks that
// follow one another ("?!", "!!") stay together, a ":" inside a word or a number ("12:30",
// "http://") is left alone, a no-break space already there stays, and the space of a
// dialogue line's "- " is never touched.
std::string french(std::string_view text);

// What French typography still misses in a text the rule has been applied to: an ordinary
// space before ? ! ; : » or after «, or "...". One line per fault, quoting the text around it.
std::vector<std::string> frenchFaults(std::string_view text);

}  // namespace Typography
