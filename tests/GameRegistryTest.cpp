#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../content/ContentFiles.h"
#include "../scenes/GameRegistry.h"

namespace {
// Fourteen games numbered as their lines, for the check to see a fault planted in them.
std::vector<GameDescriptor> numberedGames() {
    std::vector<GameDescriptor> games(14);
    for (std::size_t i = 0; i < games.size(); ++i) games[i].number = static_cast<int>(i + 1);
    return games;
}

std::vector<const GameDescriptor*> linesOf(const std::vector<GameDescriptor>& games) {
    std::vector<const GameDescriptor*> lines;
    for (const GameDescriptor& game : games) lines.push_back(&game);
    return lines;
}
}  // namespace

TEST(GameRegistry, EachGameStandsOnTheLineOfItsNumber) {
    EXPECT_EQ(registryFaults(registeredGames()), std::vector<std::string>{});
    for (const GameEntry& game : gameRegistry()) EXPECT_EQ(&gameEntry(game.number()), &game) << game.number();
}

TEST(GameRegistry, AChangedNumberTwoSwappedLinesOrAMissingGameAreNamed) {
    const std::string placed = ": each game stands on the line of its number";
    struct Case {
        const char* name;
        void (*plant)(std::vector<const GameDescriptor*>& lines, std::vector<GameDescriptor>& games);
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"as they are", [](auto&, auto&) {}, {}},
        {"game 12 numbered 11", [](auto&, auto& games) { games[11].number = 11; },
         {"the registry's line 12 holds game 11" + placed}},
        {"lines 5 and 9 swapped", [](auto& lines, auto&) { std::swap(lines[4], lines[8]); },
         {"the registry's line 5 holds game 9" + placed, "the registry's line 9 holds game 5" + placed}},
        {"game 14's line gone", [](auto& lines, auto&) { lines.pop_back(); }, {"the registry holds 13 games, not 14"}},
    };
    for (const Case& c : cases) {
        std::vector<GameDescriptor> games = numberedGames();
        std::vector<const GameDescriptor*> lines = linesOf(games);
        c.plant(lines, games);
        EXPECT_EQ(registryFaults(lines), c.faults) << c.name;
    }
}

// The lists a game's scene fetches are the lists the build checks and packs: a list named in a
// descriptor but without rules would never be packed, and a list with rules but no game would
// be packed for nothing.
TEST(GameRegistry, EveryListAGameFetchesHasItsRulesAndEveryRuledListItsGame) {
    std::set<std::string_view> fetched;
    for (const GameEntry& game : gameRegistry())
        for (const GameList& list : game.game->lists) fetched.insert({list.french.name, list.english.name});
    std::set<std::string_view> ruled;
    for (const ContentFile& list : contentFiles()) EXPECT_TRUE(ruled.insert(list.info.name).second) << list.info.name;
    EXPECT_EQ(fetched, ruled);
}
