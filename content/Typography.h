#pragma once
#include <string>
#include <string_view>
#include <vector>

// French typography, applied by the build to every French text (the content lists and the
// interface's table): a narrow no-break space before ? ! ; and inside « », a no-break space
// before :, so that a mark never wraps onto a line of its own; "…" for "..."; the typographic
// apostrophe; a dialogue line opened by a dash and a no-break space; and a number's groups of
// three digits held together ("1 440").
namespace Typography {

inline constexpr std::string_view noBreakSpace = "\xC2\xA0";             // U+00A0, before :
inline constexpr std::string_view narrowNoBreakSpace = "\xE2\x80\xAF";   // U+202F, before ? ! ; », after «
inline constexpr std::string_view apostrophe = "\xE2\x80\x99";           // ’
// What opens a spoken line of a French dialogue: an en dash and a no-break space.
inline constexpr std::string_view dialogueDash = "\xE2\x80\x93\xC2\xA0";

// The text with French typography; applied again, it changes nothing. The one ordinary space
// before a mark becomes the no-break one; a mark glued to its word ("Hein?") gets it too when
// the mark ends the word. Marks that follow one another ("?!", "!!") stay together, a ":"
// inside a word or a number ("12:30", "http://") is left alone, and a no-break space already
// there stays. A straight apostrophe after a letter becomes "’" ("l'eau", "p'tit", "Lagaf'");
// a line opening with "- " opens with the dialogue dash instead; the space between a number's
// digits and a group of three more becomes a narrow no-break space.
std::string french(std::string_view text);

// What French typography still misses in a text the rule has been applied to: an ordinary
// space before ? ! ; : » or after «, "...", or a straight apostrophe the rule could not place
// (one after no letter). One line per fault, quoting the text around it.
std::vector<std::string> frenchFaults(std::string_view text);

}  // namespace Typography
