#include "ContentFiles.h"

#include <array>
#include <map>

#include "adjectifsEN.h"
#include "adjectifsFR.h"
#include "defautsDeBaseEN.h"
#include "defautsDeBaseFR.h"
#include "jokesEN.h"
#include "jokesFR.h"
#include "personnagesEN.h"
#include "personnagesFR.h"
#include "reglesEN.h"
#include "reglesFR.h"
#include "words_EN.h"
#include "words_FR.h"

namespace {

const ListRules adjectives{Shape::Word, 2, 20};
const ListRules characters{Shape::Text, 4, 25};
const ListRules rules{Shape::Text, 16, 180};
const ListRules secrets{Shape::Text, 12, 82};

ListRules with(ListRules base, std::size_t repeated, std::size_t riddles = std::numeric_limits<std::size_t>::max()) {
    base.repeated = repeated;
    base.riddles = riddles;
    return base;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char byte : text)
        if ((byte & 0xC0) != 0x80) ++count;
    return count;
}

bool isRiddle(std::string_view joke) { return joke.find("\n\n") != std::string_view::npos; }

// A dialogue: an optional first line setting the scene, then spoken lines, each starting with
// "- " (at least two without a scene line), and no empty line.
bool isDialogue(std::string_view joke) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = joke.find('\n', start);
        lines.push_back(joke.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    std::size_t spoken = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) return false;
        if (lines[i].starts_with("- "))
            ++spoken;
        else if (i > 0)
            return false;
    }
    const bool sceneLine = !lines.front().starts_with("- ");
    return spoken >= (sceneLine ? 1u : 2u);
}

// A capital first letter, French accented capitals included.
bool startsWithCapital(std::string_view word) {
    if (word.empty()) return false;
    const auto first = static_cast<unsigned char>(word[0]);
    if (first >= 'A' && first <= 'Z') return true;
    // Two-byte capitals: U+00C0 to U+00DE (À to Þ).
    return first == 0xC3 && word.size() > 1 && static_cast<unsigned char>(word[1]) >= 0x80 &&
           static_cast<unsigned char>(word[1]) <= 0x9E;
}

}  // namespace

std::span<const ContentFile> contentFiles() {
    static const std::array files{
        ContentFile{Lists::adjectifsFR, adjectifsFR, adjectives},
        ContentFile{Lists::adjectifsEN, adjectifsEN, adjectives},
        ContentFile{Lists::personnagesFR, personnagesFR, with(characters, 2)},
        ContentFile{Lists::personnagesEN, personnagesEN, with(characters, 1)},
        ContentFile{Lists::jokesFR, jokesFR, with({Shape::Joke, 38, 219}, 1, 192)},
        ContentFile{Lists::jokesEN, jokesEN, with({Shape::Joke, 28, 234}, 2, 126)},
        ContentFile{Lists::reglesFR, reglesFR, rules},
        ContentFile{Lists::reglesEN, reglesEN, rules},
        ContentFile{Lists::words_FR, words_FR, with({Shape::Word, 3, 17}, 9)},
        ContentFile{Lists::words_EN, words_EN, with({Shape::Word, 3, 17}, 4)},
        ContentFile{Lists::defautsDeBaseFR, defautsDeBaseFR, secrets},
        ContentFile{Lists::defautsDeBaseEN, defautsDeBaseEN, secrets},
    };
    return files;
}

std::vector<std::string> problems(const ContentFile& list) {
    std::vector<std::string> found;
    const std::string name(list.info.name);
    if (list.entries.size() != list.info.count)
        found.push_back(name + ": " + std::to_string(list.entries.size()) + " entries, expected " +
                        std::to_string(list.info.count));
    std::map<std::string_view, int> seen;
    std::size_t riddles = 0;
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        const std::string_view entry = list.entries[i];
        const std::string where = name + " entry " + std::to_string(i + 1) + ": ";
        const std::size_t length = characterCount(entry);
        if (length < list.rules.minChars || length > list.rules.maxChars)
            found.push_back(where + std::to_string(length) + " characters, outside " +
                            std::to_string(list.rules.minChars) + " to " + std::to_string(list.rules.maxChars));
        if (entry.empty() || entry.front() == ' ' || entry.back() == ' ' || entry.front() == '\n' || entry.back() == '\n')
            found.push_back(where + "blank at an end");
        if (list.rules.shape == Shape::Word && !startsWithCapital(entry)) found.push_back(where + "no capital first letter");
        if (list.rules.shape == Shape::Joke) {
            if (isRiddle(entry))
                ++riddles;
            else if (!isDialogue(entry))
                found.push_back(where + "neither a riddle nor a dialogue");
        }
        ++seen[entry];
    }
    std::size_t repeated = 0;
    for (const auto& [text, times] : seen) {
        if (times > 2) found.push_back(name + ": \"" + std::string(text) + "\" stands " + std::to_string(times) + " times");
        if (times == 2) ++repeated;
    }
    if (repeated != list.rules.repeated)
        found.push_back(name + ": " + std::to_string(repeated) + " texts stand twice, expected " +
                        std::to_string(list.rules.repeated));
    if (list.rules.riddles != std::numeric_limits<std::size_t>::max() && riddles != list.rules.riddles)
        found.push_back(name + ": " + std::to_string(riddles) + " riddle jokes, expected " +
                        std::to_string(list.rules.riddles));
    return found;
}
