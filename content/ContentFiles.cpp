/*
 * Checks the text of a content list against its rules and returns its entries along with the
 * faults found. Both readList overloads lead to checkList, which has ListFile split the text,
 * applies French typography, checks the entries one by one, and then checks what needs the whole
 * list: end spaces, standing texts and allowed repeats. A bad list is reported in ListContents and
 * its entries are returned all the same, so a caller must look at the faults before using them.
 */
#include "ContentFiles.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "../engine/Utf8.h"
#include "ListFile.h"
#include "Spelling.h"
#include "Typography.h"

std::string contentFolder() { return TDT_CONTENT_DIR; }

namespace {

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10: "é" is C3 A9,
// and the A9 is not counted. A line feed counts as one character.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char byte : text)
        if ((byte & 0xC0) != 0x80) ++count;
    return count;
}

bool isRiddle(std::string_view joke) { return joke.find("\n\n") != std::string_view::npos; }

// A spoken line of a dialogue starts with "- ", or in French with the dash the typography puts there.
bool spoken(std::string_view line) { return line.starts_with("- ") || line.starts_with(Typography::dialogueDash); }

// A dialogue: an optional first line setting the scene, then spoken lines (at least two without
// a scene line), and no empty line.
bool isDialogue(std::string_view joke) {
    // The last piece is pushed even when it is empty, so lines is never empty, and a line feed at
    // the end of the joke gives an empty line that the loop below refuses.
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = joke.find('\n', start);
        lines.push_back(joke.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    std::size_t spokenLines = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) return false;
        if (spoken(lines[i]))
            ++spokenLines;
        else if (i > 0)
            return false;
    }
    // With a scene line one spoken line is enough, without one it takes two: "In a bar" then "-
    // Hello" passes, "- Hello" alone does not.
    const bool sceneLine = !spoken(lines.front());
    return spokenLines >= (sceneLine ? 1u : 2u);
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

std::size_t trailingSpaces(std::string_view entry) {
    std::size_t spaces = 0;
    while (spaces < entry.size() && entry[entry.size() - 1 - spaces] == ' ') ++spaces;
    return spaces;
}

// Whether the entry ends in the one or two spaces a list may allow.
bool endsInAllowedSpaces(const ListRules& rules, std::string_view entry) {
    // Three spaces do not pass, nor does an entry made of spaces alone, whose count equals its
    // size. With endSpaces at 0 the answer is false, so end spaces are then a fault like other
    // blanks.
    const std::size_t spaces = trailingSpaces(entry);
    return rules.endSpaces > 0 && (spaces == 1 || spaces == 2) && spaces < entry.size();
}

bool blankAtAnEnd(std::string_view entry) {
    auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\t'; };
    return entry.empty() || blank(entry.front()) || blank(entry.back());
}

// An entry's text as a fault quotes it: as it would be written in the table's repeats.
std::string quoted(std::string_view text) {
    std::string quote(1, '"');
    for (char c : text) {
        if (c == '\n')
            quote += "\\n";
        else if (c == '"' || c == '\\')
            quote += {'\\', c};
        else
            quote += c;
    }
    quote += '"';
    return quote;
}

// What is wrong with one entry on its own, against the list's shape and length.
std::vector<std::string> entryFaults(const ListRules& rules, std::string_view entry) {
    std::vector<std::string> found;
    if (Utf8::wellFormed(entry) != entry) found.push_back("not valid UTF-8");
    const std::size_t length = characterCount(entry);
    if (length < rules.length.fewest || length > rules.length.most)
        found.push_back(std::to_string(length) + " characters, outside " + std::to_string(rules.length.fewest) + " to " +
                        std::to_string(rules.length.most));
    // The first blank is tested before substr(1), which would throw on an empty entry. An entry of
    // one blank leaves nothing after it and is a fault too.
    if (rules.shape == Shape::Ending) {
        // One blank joins it to the sentence it ends; nothing may follow its last sign.
        if (!entry.starts_with(' ') || blankAtAnEnd(entry.substr(1)))
            found.push_back("an ending starts with one blank and has no other at either end");
        if (!entry.ends_with('.') && !entry.ends_with('?')) found.push_back("an ending ends with \".\" or \"?\"");
    } else {
        // Allowed end spaces come off before the blank test, which still finds a tab or line feed
        // standing in front of them.
        const std::string_view text =
            endsInAllowedSpaces(rules, entry) ? entry.substr(0, entry.size() - trailingSpaces(entry)) : entry;
        if (blankAtAnEnd(text)) found.push_back("blank at an end");
    }
    if (rules.shape == Shape::Word && !startsWithCapital(entry)) found.push_back("no capital first letter");
    if (rules.shape == Shape::Joke && !isRiddle(entry) && !isDialogue(entry))
        found.push_back("neither a riddle nor a dialogue");
    return found;
}

// A song of a decade's list is written "YYYY | Performer - Title": takes the year off the
// entry, and says what is wrong if it is missing or outside the decade.
std::optional<std::string> takeYear(std::string& entry, int decade) {
    // "1984 | A - B" has the separator at 4, gives 1984 and leaves "A - B". If the separator is
    // missing or stands elsewhere, digits starts false, the loop does not run and the entry stays
    // whole.
    const std::string_view separator = " | ";
    const std::size_t bar = entry.find(separator);
    int year = 0;
    bool digits = bar == 4;
    for (std::size_t i = 0; digits && i < bar; ++i) {
        digits = entry[i] >= '0' && entry[i] <= '9';
        year = year * 10 + (entry[i] - '0');
    }
    if (!digits) return "no release year (\"YYYY | \" before the song)";
    // The year comes off even when it is outside the decade, so later checks see the song alone.
    // For 1980, the years 1980 to 1989 pass.
    entry.erase(0, bar + separator.size());
    if (year < decade || year > decade + 9)
        return "released in " + std::to_string(year) + ", outside the " + std::to_string(decade) + "s";
    return std::nullopt;
}

}  // namespace

std::string entryPlace(const ListContents& list, std::string_view name, std::size_t entry) {
    std::string place = list.file;
    if (entry < list.lines.size()) place += ':' + std::to_string(list.lines[entry]);
    return place + ": " + std::string(name) + " entry " + std::to_string(entry + 1);
}

std::string_view languageOf(const ContentFile& list) {
    for (std::string_view language : {"fr", "en"})
        if (list.source.starts_with(language) && list.source.substr(language.size()).starts_with('/')) return language;
    return {};
}

ListContents checkList(const ContentFile& list, std::string_view text, std::string_view where, Spelling* spelling) {
    const ListRules& rules = list.rules;
    const std::string name(list.info.name);
    const std::string file(where);
    const auto layout = rules.shape == Shape::Joke ? ListFile::Layout::Separated : ListFile::Layout::OneALine;
    ListFile::Contents read = ListFile::parse(text, layout);
    // French entries are checked and kept as the player reads them, with French typography;
    // the table writes the allowed repeats as the file does.
    const bool french = languageOf(list) == "fr";
    std::vector<std::string> repeats(rules.repeats.begin(), rules.repeats.end());
    if (french) {
        // This comes before the other checks, so lengths, spelling and repeats are judged on the
        // converted text. The repeats need the same conversion, or an allowed repeat might no
        // longer equal its entries.
        for (ListFile::Entry& entry : read.entries) entry.text = Typography::french(entry.text);
        for (std::string& repeat : repeats) repeat = Typography::french(repeat);
    }

    ListContents contents;
    contents.file = file;
    for (const ListFile::Fault& fault : read.faults)
        contents.faults.push_back(file + ":" + std::to_string(fault.line) + ": " + name + ": " + fault.what);
    if (read.entries.size() != rules.count)
        contents.faults.push_back(file + ": " + name + " holds " + std::to_string(read.entries.size()) +
                                  " entries, expected " + std::to_string(rules.count) +
                                  " (the count is with its rules, in its game's folder)");

    // The keys are views into read.entries, so once a text is entered here its string must not be
    // changed, moved or destroyed while the map is in use.
    std::map<std::string_view, std::vector<std::size_t>> linesOf;  // where each text stood so far
    std::size_t endSpaces = 0;
    for (std::size_t i = 0; i < read.entries.size(); ++i) {
        ListFile::Entry& entry = read.entries[i];
        const std::string at = file + ":" + std::to_string(entry.line) + ": " + name + " entry " + std::to_string(i + 1) + ": ";
        // The year goes before the entry is measured, spell-checked or entered in linesOf, so the
        // same song under two years counts as a repeat. A decade of 0 means the list carries no
        // years.
        if (rules.decade)
            if (auto fault = takeYear(entry.text, rules.decade)) contents.faults.push_back(at + *fault);
        for (const std::string& fault : entryFaults(rules, entry.text)) contents.faults.push_back(at + fault);
        if (french)
            for (const std::string& fault : Typography::frenchFaults(entry.text)) contents.faults.push_back(at + fault);
        if (spelling && list.rules.spellChecked)
            for (const std::string& word : spelling->unknownWords(entry.text))
                contents.faults.push_back(at + "unknown word \"" + word + "\" (mend it, or add it to " +
                                          spelling->projectList() + " if it is meant)");
        std::vector<std::size_t>& earlier = linesOf[entry.text];
        if (endsInAllowedSpaces(rules, entry.text)) ++endSpaces;
        if (!earlier.empty() && rules.standing.empty()) {
            bool allowed = false;
            for (std::string_view repeat : repeats) allowed = allowed || repeat == entry.text;
            if (!allowed)
                contents.faults.push_back(at + quoted(entry.text) + " already stands at line " +
                                          std::to_string(earlier.front()) + " and is not an allowed repeat");
            else if (earlier.size() > 1)
                contents.faults.push_back(at + quoted(entry.text) + " stands a third time, after lines " +
                                          std::to_string(earlier[0]) + " and " + std::to_string(earlier[1]));
        }
        earlier.push_back(entry.line);
        // This is a copy because linesOf still points into entry.text. entries and lines grow
        // together, which keeps their indexes matched for entryPlace.
        contents.entries.push_back(entry.text);
        contents.lines.push_back(entry.line);
    }
    if (endSpaces != rules.endSpaces)
        contents.faults.push_back(file + ": " + name + ": " + std::to_string(endSpaces) +
                                  " entries end in one or two spaces, expected " + std::to_string(rules.endSpaces));
    if (!rules.standing.empty()) {
        // If three texts stand twice and one stands four times, this holds {2: 3, 4: 1}. Texts
        // that stand once are left out.
        std::map<std::size_t, std::size_t> textsStanding;  // times a text stands -> how many texts
        for (const auto& [text, lines] : linesOf)
            if (lines.size() > 1) ++textsStanding[lines.size()];
        std::map<std::size_t, std::size_t> expected;
        for (const Standing& standing : rules.standing) expected[standing.times] = standing.texts;
        // The loop goes through the numbers of copies from 2 up to the size of the list, so a
        // number found on just one side is reported too, against 0.
        if (textsStanding != expected)
            for (std::size_t times = 2; times <= read.entries.size(); ++times) {
                const std::size_t found = textsStanding.count(times) ? textsStanding[times] : 0;
                const std::size_t wanted = expected.count(times) ? expected[times] : 0;
                if (found != wanted)
                    contents.faults.push_back(file + ": " + name + ": " + std::to_string(found) + " texts stand " +
                                              std::to_string(times) + " times, expected " + std::to_string(wanted));
            }
    }
    // An allowed repeat that no longer stands twice is a fault, which keeps the rules in step with
    // the file. The lookup takes the converted text and the message the text as the rules write
    // it, both at index r.
    for (std::size_t r = 0; r < repeats.size(); ++r) {
        const std::string_view repeat = rules.repeats[r];
        const auto found = linesOf.find(repeats[r]);
        const std::size_t times = found == linesOf.end() ? 0 : found->second.size();
        if (times < 2)
            contents.faults.push_back(file + ": " + name + ": the allowed repeat " + quoted(repeat) + " stands " +
                                      (times == 0 ? "nowhere" : "once"));
    }
    return contents;
}

ListContents readList(const ContentFile& list, const std::string& folder, Spelling* spelling) {
    const std::string path = folder + "/" + std::string(list.source);
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, {path + ": " + std::string(list.info.name) + ": cannot read the file"}, {}, path};
    std::ostringstream text;
    text << in.rdbuf();
    return checkList(list, text.str(), path, spelling);
}

ListContents readList(const ListInfo& list, const std::string& folder) {
    // The name leads to the list's source file and rules. No Spelling is passed on, so unknown
    // words are not reported by this overload.
    for (const ContentFile& file : contentFiles())
        if (file.info.name == list.name) return readList(file, folder);
    return {{}, {std::string(list.name) + ": no such list in any game's folder"}, {}, {}};
}
