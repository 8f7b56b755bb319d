#include "Typography.h"

namespace Typography {

namespace {

constexpr std::string_view ellipsis = "\xE2\x80\xA6";      // …
constexpr std::string_view openQuote = "\xC2\xAB";         // «
constexpr std::string_view closeQuote = "\xC2\xBB";        // »

bool endsWith(std::string_view text, std::string_view end) { return text.ends_with(end); }
bool startsAt(std::string_view text, std::size_t at, std::string_view what) { return text.substr(at).starts_with(what); }

bool endsWithNoBreak(std::string_view text) {
    return endsWith(text, noBreakSpace) || endsWith(text, narrowNoBreakSpace);
}

bool noBreakAt(std::string_view text, std::size_t at) {
    return startsAt(text, at, noBreakSpace) || startsAt(text, at, narrowNoBreakSpace);
}

// The space at `at` opens its line, or is the one of a dialogue line's "- ": the rule leaves
// such a space as it is, and the check does not count it.
bool lineSpace(std::string_view text, std::size_t at) {
    if (at == 0 || text[at - 1] == '\n') return true;
    return text[at - 1] == '-' && (at == 1 || text[at - 2] == '\n');
}

// The text ends with a word a mark may be glued to: a letter, a digit, a closing bracket or
// quote, or any other character that is not a space, a mark, an opening sign or "…".
bool endsWithWord(std::string_view text) {
    if (text.empty()) return false;
    const auto last = static_cast<unsigned char>(text.back());
    if (last >= 0x80)
        return !endsWithNoBreak(text) && !endsWith(text, openQuote) && !endsWith(text, closeQuote) &&
               !endsWith(text, ellipsis);
    return (last >= 'a' && last <= 'z') || (last >= 'A' && last <= 'Z') || (last >= '0' && last <= '9') ||
           last == ')' || last == ']' || last == '"' || last == '%';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text ends with a letter: an ASCII one, or a Latin letter with its accent (U+00C0 to
// U+024F, × and ÷ aside).
bool endsWithLetter(std::string_view text) {
    if (text.empty()) return false;
    const auto last = static_cast<unsigned char>(text.back());
    if (last < 0x80) return (last >= 'a' && last <= 'z') || (last >= 'A' && last <= 'Z');
    if (text.size() < 2 || (static_cast<unsigned char>(text[text.size() - 2]) & 0xE0) != 0xC0) return false;
    const char32_t letter = (static_cast<char32_t>(text[text.size() - 2] & 0x1F) << 6) | (last & 0x3F);
    return letter >= 0xC0 && letter <= 0x24F && letter != 0xD7 && letter != 0xF7;
}

// At `at` stand exactly three digits: a group of a number written "1 440" or "10 000".
bool threeDigitsAt(std::string_view text, std::size_t at) {
    return at + 3 <= text.size() && isDigit(text[at]) && isDigit(text[at + 1]) && isDigit(text[at + 2]) &&
           (at + 3 == text.size() || !isDigit(text[at + 3]));
}

bool spaceAt(std::string_view text, std::size_t at) {
    return at >= text.size() || text[at] == ' ' || text[at] == '\n' || text[at] == '\t' || noBreakAt(text, at);
}

// What may follow a mark that ends its word: "Hein?" then nothing, a space, another mark or a
// closing sign. A ":" or ";" glued on both sides ("12:30", "http://") is not a mark there; one
// before a closing guillemet is, as it will be once the guillemet has its space.
bool endsAWord(std::string_view text, std::size_t after, char mark) {
    if (spaceAt(text, after) || startsAt(text, after, closeQuote)) return true;
    if (mark == ':' || mark == ';') return false;
    const char next = text[after];
    return next == '?' || next == '!' || next == '.' || next == ')' || next == ']' || next == '"' ||
           startsAt(text, after, closeQuote) || startsAt(text, after, ellipsis);
}

// A few characters of the text before `at`, cut on a character's first byte, to quote a fault.
std::string around(std::string_view text, std::size_t at, std::size_t length) {
    std::size_t start = at > 16 ? at - 16 : 0;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    const std::size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
    if (lineStart != std::string_view::npos && lineStart + 1 > start && lineStart < at) start = lineStart + 1;
    std::string quote(1, '"');
    quote.append(text.substr(start, at + length - start));
    quote += '"';
    return quote;
}

}  // namespace

std::string french(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size();) {
        if (startsAt(text, i, "...")) {
            out += ellipsis;
            i += 3;
            continue;
        }
        if ((i == 0 || text[i - 1] == '\n') && startsAt(text, i, "- ")) {
            out += dialogueDash;
            i += 2;
            continue;
        }
        const char c = text[i];
        if (c == '\'' && endsWithLetter(out)) {
            out += apostrophe;
            ++i;
            continue;
        }
        if (c == ' ' && !out.empty() && isDigit(out.back()) && threeDigitsAt(text, i + 1)) {
            out += narrowNoBreakSpace;
            ++i;
            continue;
        }
        const bool closing = startsAt(text, i, closeQuote);
        if (c == '?' || c == '!' || c == ';' || c == ':' || closing) {
            const std::string_view space = c == ':' ? noBreakSpace : narrowNoBreakSpace;
            if (!out.empty() && out.back() == ' ') {
                if (!lineSpace(out, out.size() - 1)) {
                    out.pop_back();
                    out += space;
                }
            } else if (closing ? !out.empty() && out.back() != '\n' && !endsWithNoBreak(out)
                               : endsWithWord(out) && endsAWord(text, i + 1, c)) {
                out += space;
            }
        }
        if (startsAt(text, i, openQuote)) {
            out += openQuote;
            i += openQuote.size();
            if (i < text.size() && text[i] == ' ') ++i;
            if (i < text.size() && text[i] != '\n' && !noBreakAt(text, i)) out += narrowNoBreakSpace;
            continue;
        }
        const std::size_t length = closing ? closeQuote.size() : 1;
        out += text.substr(i, length);
        i += length;
    }
    return out;
}

std::vector<std::string> frenchFaults(std::string_view text) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (startsAt(text, i, "...")) {
            faults.push_back("\"...\" where French writes \"…\": " + around(text, i, 3));
            i += 2;
            continue;
        }
        const bool closing = startsAt(text, i, closeQuote);
        const char c = text[i];
        if (c == '\'') {
            faults.push_back("a straight apostrophe where French writes \"’\" (the build writes it after a letter; "
                             "elsewhere write \"’\", or « » for a quotation): " + around(text, i, 1));
            continue;
        }
        if (c == '?' || c == '!' || c == ';' || c == ':' || closing) {
            // Every space before the mark, ordinary or not.
            std::size_t start = i;
            bool ordinary = false;
            while (start > 0) {
                if (text[start - 1] == ' ') {
                    --start;
                    ordinary = true;
                } else if (start >= 2 && text.substr(start - 2, 2) == noBreakSpace) {
                    start -= 2;
                } else if (start >= 3 && text.substr(start - 3, 3) == narrowNoBreakSpace) {
                    start -= 3;
                } else {
                    break;
                }
            }
            if (ordinary && !lineSpace(text, start)) {
                const std::string mark = closing ? std::string(closeQuote) : std::string(1, c);
                faults.push_back("an ordinary space before \"" + mark + "\" (write one space; the build makes it " +
                                 (c == ':' ? "a no-break space): " : "a narrow no-break space): ") +
                                 around(text, i, mark.size()));
            }
        }
        if (startsAt(text, i, openQuote)) {
            std::size_t end = i + openQuote.size();
            bool ordinary = false;
            while (end < text.size()) {
                if (text[end] == ' ') {
                    ++end;
                    ordinary = true;
                } else if (noBreakAt(text, end)) {
                    end += text[end] == '\xC2' ? 2 : 3;
                } else {
                    break;
                }
            }
            if (ordinary)
                faults.push_back("an ordinary space after \"«\" (write one space; the build makes it a narrow "
                                 "no-break space): " + around(text, end, 0));
        }
    }
    return faults;
}

}  // namespace Typography
