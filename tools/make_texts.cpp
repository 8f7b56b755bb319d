// Turns the interface's text tables, one per language, into C++: a key type with one name per
// text, and the two tables in key order, the French one with French typography. The build
// stops, with one line per fault, when a key stands in one table and not the other, when the
// two languages of a text do not hold the same {placeholders}, when a word is unknown to the
// spell check, or when a table is malformed.
//   make_texts FRENCH_TABLE ENGLISH_TABLE OUTPUT_DIR SPELLING_DIR [GAME_TEXTS_DIR]
//     writes OUTPUT_DIR/texts/TextKeys.h and TextTables.cpp; SPELLING_DIR holds the project's
//     word lists, fr.txt and en.txt (content/spelling). With GAME_TEXTS_DIR (the web build),
//     each game's own texts, both languages, go into GAME_TEXTS_DIR/texts/gameN.txt, as the
//     site holds them, instead of the tables, which keep them empty: a text gameN_... is game
//     N's own, but for the title, line and description its home tile shows.
//
// A table: "[key]" on a line of its own, then the text up to the next key (blank lines inside a
// text are kept, those before the next key dropped). A line starting with "#" is a comment.
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../content/Spelling.h"
#include "../content/Typography.h"
#include "../texts/GameTextsFile.h"

namespace {

struct Entry {
    std::string key, text;
    int line = 0;
};

struct Table {
    std::string path;
    std::vector<Entry> entries;
    std::map<std::string, std::size_t> index;
};

int faults = 0;

void fault(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "texts: %s: %s\n", where.c_str(), what.c_str());
    ++faults;
}

bool isKey(const std::string& key) {
    if (key.empty() || !(key[0] >= 'a' && key[0] <= 'z')) return false;
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

void finish(Table& table) {
    if (table.entries.empty()) return;
    Entry& last = table.entries.back();
    while (!last.text.empty() && last.text.back() == '\n') last.text.pop_back();
    if (last.text.empty()) fault(table.path + ":" + std::to_string(last.line), "[" + last.key + "] has no text");
    if (!last.text.empty() && (last.text.front() == ' ' || last.text.back() == ' '))
        fault(table.path + ":" + std::to_string(last.line), "[" + last.key + "] starts or ends with a space");
}

Table read(const std::string& path) {
    Table table{path, {}, {}};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fault(path, "cannot be read");
        return table;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') fault(path + ":" + std::to_string(number), "carriage return");
        if (!line.empty() && line[0] == '#') continue;
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            finish(table);
            const std::string key = line.substr(1, line.size() - 2);
            if (!isKey(key)) fault(path + ":" + std::to_string(number), "\"" + key + "\" is not a key (letters, digits, _)");
            if (table.index.count(key)) fault(path + ":" + std::to_string(number), "[" + key + "] stands twice");
            table.index[key] = table.entries.size();
            table.entries.push_back({key, "", number});
            continue;
        }
        if (table.entries.empty()) {
            if (!line.empty()) fault(path + ":" + std::to_string(number), "text before the first key");
            continue;
        }
        std::string& text = table.entries.back().text;
        if (text.empty() && line.empty()) continue;
        text += line;
        text += '\n';
    }
    finish(table);
    return table;
}

// Every word of the table known to the spell check of its language; gives the words checked.
std::size_t spell(const Table& table, std::string_view language, const std::string& spellingDir) {
    Spelling spelling(language, spellingDir + "/" + std::string(language) + ".txt");
    for (const std::string& problem : spelling.problems()) fault(table.path, problem);
    for (const Entry& entry : table.entries)
        for (const std::string& word : spelling.unknownWords(entry.text))
            fault(table.path + ":" + std::to_string(entry.line),
                  "[" + entry.key + "] unknown word \"" + word + "\" (mend it, or add it to " + spelling.projectList() +
                      " if it is meant)");
    return spelling.wordsChecked();
}

// The names between braces in a text: "{n} joueurs" holds n.
std::set<std::string> placeholders(const std::string& text) {
    std::set<std::string> names;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        names.insert(text.substr(open + 1, close - open - 1));
    }
    return names;
}

std::string literal(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// The game whose own text the key is ("game5_tutorial": 5), or 0 for a text of the home screen or
// of every screen, the games' titles, tile lines and descriptions included.
int gameOf(const std::string& key) {
    if (key.rfind("game", 0) != 0) return 0;
    std::size_t end = 4;
    while (end < key.size() && key[end] >= '0' && key[end] <= '9') ++end;
    if (end == 4 || end >= key.size() || key[end] != '_') return 0;
    const std::string rest = key.substr(end + 1);
    if (rest == "title" || rest == "line" || rest == "description" || rest == "tile_description") return 0;
    return std::stoi(key.substr(4, end - 4));
}

bool writeIfChanged(const std::string& path, const std::string& content) {
    std::ifstream old(path, std::ios::binary);
    std::stringstream current;
    current << old.rdbuf();
    if (old && current.str() == content) return true;
    std::ofstream out(path, std::ios::binary);
    out << content;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: make_texts FRENCH_TABLE ENGLISH_TABLE OUTPUT_DIR SPELLING_DIR [GAME_TEXTS_DIR]\n");
        return 2;
    }
    Table french = read(argv[1]);
    const Table english = read(argv[2]);
    for (Entry& entry : french.entries) {
        entry.text = Typography::french(entry.text);
        for (const std::string& what : Typography::frenchFaults(entry.text))
            fault(french.path + ":" + std::to_string(entry.line), "[" + entry.key + "] " + what);
    }
    const std::size_t frenchWords = spell(french, "fr", argv[4]);
    const std::size_t englishWords = spell(english, "en", argv[4]);
    for (const Entry& entry : french.entries) {
        const auto other = english.index.find(entry.key);
        if (other == english.index.end()) {
            fault(english.path, "[" + entry.key + "] is missing (it stands in " + french.path + ")");
            continue;
        }
        const std::string& translation = english.entries[other->second].text;
        if (placeholders(entry.text) != placeholders(translation))
            fault(english.path + ":" + std::to_string(english.entries[other->second].line),
                  "[" + entry.key + "] does not hold the same {placeholders} as in French");
    }
    for (const Entry& entry : english.entries)
        if (!french.index.count(entry.key))
            fault(french.path, "[" + entry.key + "] is missing (it stands in " + english.path + ")");
    if (faults) return 1;
    std::printf("Spelling of the interface: %zu French and %zu English words checked\n", frenchWords, englishWords);

    std::string keys =
        "// Written by the build from texts/fr.txt and texts/en.txt: edit the tables, not this file.\n"
        "#pragma once\n#include <cstdint>\n\n// One name per text of the interface.\nenum class Text : std::uint16_t {\n";
    std::string tables =
        "// Written by the build from texts/fr.txt and texts/en.txt: edit the tables, not this file.\n"
        "#include \"texts/Texts.h\"\n\nnamespace Texts::tables {\nconst std::string_view french[] = {\n";
    const bool gamesApart = argc == 6;
    std::map<int, std::vector<GameTextsFile::Entry>> gameTexts;
    const auto englishOf = [&english](const Entry& entry) -> const std::string& {
        return english.entries[english.index.at(entry.key)].text;
    };
    for (std::size_t i = 0; i < french.entries.size(); ++i) {
        const Entry& entry = french.entries[i];
        const int game = gamesApart ? gameOf(entry.key) : 0;
        if (game) gameTexts[game].push_back({static_cast<std::uint16_t>(i), entry.text, englishOf(entry)});
        keys += "    " + entry.key + ",\n";
        tables += "    " + (game ? std::string("{}") : literal(entry.text)) + ",\n";
    }
    keys += "};\n\ninline constexpr std::size_t textCount = " + std::to_string(french.entries.size()) + ";\n";
    keys.insert(keys.find("#include <cstdint>") + 18, "\n#include <cstddef>");
    tables += "};\nconst std::string_view english[] = {\n";
    for (const Entry& entry : french.entries)
        tables += "    " + (gamesApart && gameOf(entry.key) ? std::string("{}") : literal(englishOf(entry))) + ",\n";
    tables += "};\n}  // namespace Texts::tables\n";

    const std::string dir = std::string(argv[3]) + "/texts/";
    if (!writeIfChanged(dir + "TextKeys.h", keys) || !writeIfChanged(dir + "TextTables.cpp", tables)) {
        std::fprintf(stderr, "texts: cannot write into %s\n", dir.c_str());
        return 1;
    }
    for (const auto& [game, entries] : gameTexts) {
        const std::string path = std::string(argv[5]) + "/" + GameTextsFile::path(game);
        if (!writeIfChanged(path, GameTextsFile::pack(entries))) {
            std::fprintf(stderr, "texts: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
