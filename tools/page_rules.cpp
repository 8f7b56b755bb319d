// Writes the rules and names the page shares with the module (platform/web/PageRules.h) as one
// JSON object, {"group": {"name": value}}, which the web build makes into TDT_RULES for
// library.js and web/boot.js (cmake/PageCodes.cmake).
//   page_rules OUTPUT
#include <cstdio>
#include <fstream>
#include <string>

#include "../platform/web/PageRules.h"

namespace {
// The page's scripts put names inside quotes as they are: a name holds no quote, backslash or
// control character.
bool plain(std::string_view name) {
    for (char c : name)
        if (c == '"' || c == '\'' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

std::string quoted(std::string_view name) {
    std::string text(1, '"');
    text += name;
    text += '"';
    return text;
}

struct Json {
    bool ok = true;
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(std::string_view name) {
        ok = ok && plain(name);
        return quoted(name);
    }
    std::string operator()(const std::array<std::string_view, 2>& pair) {
        std::string text(1, '[');
        text += (*this)(pair[0]);
        text += ", ";
        text += (*this)(pair[1]);
        text += ']';
        return text;
    }
};
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: page_rules OUTPUT\n");
        return 2;
    }
    Json json;
    std::string text = "{";
    std::string_view group;
    for (const PageRules::Rule& rule : PageRules::all()) {
        if (rule.group != group) {
            text += group.empty() ? "\n  " : "},\n  ";
            text += quoted(rule.group) + ": {";
            group = rule.group;
        } else {
            text += ", ";
        }
        text += quoted(rule.name) + ": " + std::visit(json, rule.value);
    }
    text += "}\n}\n";
    if (!json.ok) {
        std::fprintf(stderr, "page_rules: a name holds a quote, a backslash or a control character\n");
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << text;
    return out ? 0 : 1;
}
