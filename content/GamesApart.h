#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ContentFiles.h"

// Games whose lists must not tell the same item: a group that plays the riddle game and then
// the joke duel should not meet a riddle twice, nor the secrets game's decoys again as dares.

// One game's side: its list, and the list of answers standing beside it entry by entry, if any
// (a riddle and its answer are one item).
struct GameItems {
    ListInfo list;
    std::optional<ListInfo> answers;
};

struct GamesApart {
    GameItems first, second;
};

// The riddle game and the joke duel, in each language; the dares and the secrets game's decoys.
std::span<const GamesApart> gamesApart();

// One line for each item of the first side that the second side tells too, naming both
// entries' files and lines. Two items are one when their prompts (a joke's question, before its
// empty line) or their whole texts (a riddle with its answer) share most of their words.
std::vector<std::string> sharedItemFaults(const GamesApart& apart, const ReadLists& read);

// Whether two texts tell the same item: at least three of their telling words (four letters or
// more, not a question word; compared on their first five letters, without accents or case)
// are shared, and they make up at least three quarters of the shorter text's.
bool tellTheSame(std::string_view a, std::string_view b);
