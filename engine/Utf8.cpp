/*
 * Copies text character by character, checking lead byte, continuation bytes and code point value
 * in turn, and puts U+FFFD where a check fails.
 */
#include "Utf8.h"

namespace Utf8 {

namespace {
constexpr std::string_view replacement = "\xEF\xBF\xBD";

// Length of the sequence a lead byte announces, or 0 if it leads none.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could lead only overlong forms of ASCII. Above 0xF4
    // the code point would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}
}  // namespace

std::string wellFormed(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = sequenceLength(lead);
        // A sequence cut off by the end of the text fails here, which also keeps the loop below
        // from reading past the end.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        // The mask keeps the lead's payload bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms and code points past U+10FFFF are not characters.
        if (valid && ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF))))
            valid = false;
        if (!valid) {
            out += replacement;
            // Steps over one byte only, so the next is tried as a lead: E2 82 41 gives two U+FFFD
            // and then "A".
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            out += replacement;  // a surrogate on its own
            i += static_cast<std::size_t>(length);
        } else {
            out.append(text.substr(i, static_cast<std::size_t>(length)));
            i += static_cast<std::size_t>(length);
        }
    }
    return out;
}

}  // namespace Utf8
