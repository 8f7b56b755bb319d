/*
 * Finds the words of a text that neither a Hunspell dictionary nor the project's word list knows.
 * The constructor loads both into one dictionary, unknownWords cuts a text up with wordsOf, and
 * known decides on each word, trying its parts when the whole is not found. If a file is missing,
 * no dictionary is loaded and unknownWords returns nothing, so a caller must read problems() to
 * tell a skipped check from a text with no unknown words.
 */
#include "Spelling.h"

#include <hunspell/hunspell.hxx>

#include <fstream>

namespace {

// Debian's dictionaries, as the hunspell-fr and hunspell-en-gb packages install them.
std::string dictionaryPath(std::string_view language) {
    // Any language other than "fr" gets the British English dictionary.
    return std::string("/usr/share/hunspell/") + (language == "fr" ? "fr_FR" : "en_GB");
}

// The code point at `at` and its length in bytes; a broken byte reads as itself.
char32_t codePoint(std::string_view text, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    length = first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
    if (at + length > text.size()) {
        length = 1;
        return first;
    }
    if (length == 1) return first;
    // The mask keeps the first byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // For "é", 0xC3 gives 3, and (3 << 6) | 0x29 is 0xE9.
    char32_t value = first & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byte(at + i) & 0x3F);
    return value;
}

bool isLetter(char32_t c) {
    // 0xD7 and 0xF7 are the signs × and ÷, which lie among the accented letters. The last range
    // holds combining accents, so a letter written as base plus accent stays in its word.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
           (c >= 0x300 && c <= 0x36F);
}

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }

// An apostrophe or a hyphen, which belong to a word between two of its letters.
bool isJoiner(char32_t c) { return c == '\'' || c == U'\u2019' || c == '-'; }

}  // namespace

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool digit = false;
    auto finish = [&] {
        if (!word.empty() && !digit) words.push_back(word);
        word.clear();
        digit = false;
    };
    for (std::size_t at = 0; at < text.size();) {
        // A placeholder ends the word before it. Without a closing brace, the rest of the text is
        // skipped.
        if (text[at] == '{') {
            finish();
            const std::size_t close = text.find('}', at);
            at = close == std::string_view::npos ? text.size() : close + 1;
            continue;
        }
        std::size_t length = 0;
        const char32_t c = codePoint(text, at, length);
        if (isLetter(c) || isDigit(c)) {
            // One digit marks the whole word, so "3D" is gathered in full and then dropped,
            // instead of leaving "D" to be checked.
            digit = digit || isDigit(c);
            word += text.substr(at, length);
        } else if (isJoiner(c) && !word.empty() && at + length < text.size()) {
            std::size_t nextLength = 0;
            const char32_t next = codePoint(text, at + length, nextLength);
            if (isLetter(next) || isDigit(next))
                word += text.substr(at, length);
            else
                finish();
        } else {
            finish();
        }
        at += length;
    }
    finish();
    return words;
}

Spelling::Spelling(std::string_view language, const std::string& projectWords) : projectList_(projectWords) {
    const std::string path = dictionaryPath(language);
    for (const char* extension : {".aff", ".dic"})
        if (!std::ifstream(path + extension))
            problems_.push_back(path + extension + ": no dictionary (scripts/install-deps.sh installs it)");
    std::ifstream list(projectWords, std::ios::binary);
    if (!list) problems_.push_back(projectWords + ": cannot read the project's word list");
    // Leaves dictionary_ null, which unknownWords tests before it calls known.
    if (!problems_.empty()) return;
    dictionary_ = std::make_unique<Hunspell>((path + ".aff").c_str(), (path + ".dic").c_str());
    std::string line;
    for (std::size_t number = 1; std::getline(list, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        if (line.find_first_of(" \t\r") != std::string::npos)
            problems_.push_back(projectWords + ":" + std::to_string(number) + ": one word a line, with no space");
        dictionary_->add(line);
        ++projectCount_;
    }
}

// Defined here because the header only declares Hunspell, and unique_ptr needs the full type to
// delete it.
Spelling::~Spelling() = default;

bool Spelling::known(const std::string& word) {
    if (dictionary_->spell(word)) return true;
    // An elided article or pronoun before a word the dictionary lacks whole ("L'Hamsterdam",
    // "j'hobbit"), and an English possessive ("Pikachu's"): the word is known when its body is.
    const std::size_t apostrophe = word.find_first_of("'\xE2");
    if (apostrophe != std::string::npos) {
        const std::size_t mark = word.compare(apostrophe, 3, "\xE2\x80\x99") == 0 ? 3 : word[apostrophe] == '\'' ? 1 : 0;
        if (mark != 0) {
            std::string before = word.substr(0, apostrophe);
            for (char& c : before) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            const std::string after = word.substr(apostrophe + mark);
            // The rest goes back through known, so a compound after an elision is still tried part
            // by part.
            for (std::string_view elided : {"c", "d", "j", "l", "m", "n", "qu", "s", "t", "jusqu", "lorsqu", "puisqu"})
                if (before == elided) return known(after);
            if (after == "s") return known(word.substr(0, apostrophe));
        }
    }
    // A compound the dictionary lacks whole is known when each of its parts is.
    if (word.find('-') == std::string::npos) return false;
    for (std::size_t start = 0;;) {
        const std::size_t end = word.find('-', start);
        // For the last part, end is npos and the oversized count stops at the end of the word.
        if (!dictionary_->spell(word.substr(start, end - start))) return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

std::vector<std::string> Spelling::unknownWords(std::string_view text) {
    std::vector<std::string> unknown;
    if (!dictionary_) return unknown;
    for (const std::string& word : wordsOf(text)) {
        ++checked_;
        if (!known(word)) unknown.push_back(word);
    }
    return unknown;
}
