#pragma once
#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Lists.h"

// Every content list with the rules its entries keep, for the build's pack-and-check step and
// for native tests, which read the same packaged files the app fetches.
enum class Shape {
    Text,  // any text, with no space at either end
    Word,  // a noun or short expression with a capital first letter
    Joke,  // a riddle (question, empty line, punchline) or a dialogue (lines starting "- ")
};

struct ListRules {
    Shape shape = Shape::Text;
    std::size_t minChars = 1, maxChars = 300;  // length in characters, line feeds included
    std::size_t repeated = 0;                  // texts that stand twice in the list, on purpose
    std::size_t riddles = std::numeric_limits<std::size_t>::max();  // riddle jokes, if counted
};

struct ContentFile {
    ListInfo info;
    std::span<const std::string_view> entries;
    ListRules rules;
};

// Every list of the app.
std::span<const ContentFile> contentFiles();
// What is wrong with a list, one line per fault; empty when it keeps its count and rules.
std::vector<std::string> problems(const ContentFile& list);
