/*
 * Checks how a DrawPile hands out its entries and when it fills up again. Fill sets both the
 * working list and the backup; Draw removes one entry picked by the random source and refills once
 * the threshold or fewer are left. Take removes an entry without that check, so several can be
 * drawn before a single RefillIfLow. Scripted numbers are positions in the working list as it
 * stands at that draw, which fixes the entry expected.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../content/ContentFiles.h"
#include "../games/adjectives/AdjectivesLists.h"
#include "../games/DrawPile.h"
#include "../platform/headless/ScriptedRandom.h"

namespace {

std::vector<std::string> numbered(int count) {
    std::vector<std::string> list;
    for (int i = 0; i < count; ++i) list.push_back("entry " + std::to_string(i));
    return list;
}

}  // namespace

TEST(DrawPile, ACycleShowsEveryEntryOnceThenRefillsInSourceOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> source;
        std::size_t threshold;
    };
    const std::vector<Case> cases{
        {"French adjectives", readList(Lists::adjectifsFR).entries, 5},
        {"English adjectives", readList(Lists::adjectifsEN).entries, 5},
        {"jokes-sized list", numbered(295), 10},
    };
    // The 295 entries with a threshold of 10 make a cycle of 285 draws.
    for (const Case& c : cases) {
        // Every entry but the threshold's worth is drawn before the refill.
        const int cycle = static_cast<int>(c.source.size() - c.threshold);
        ScriptedRandom random;
        DrawPile<> pile(c.threshold);
        pile.Fill(c.source);
        std::set<std::string> seen;
        for (int draw = 1; draw <= cycle; ++draw) {
            const std::size_t before = pile.working().size();
            seen.insert(pile.Draw(random));
            // The cycle's last draw is left out: it reaches the threshold and refills within the
            // same call, so the size goes up instead of down by one.
            if (draw < cycle) {
                EXPECT_EQ(pile.working().size(), before - 1) << c.name << " draw " << draw;
            }
        }
        // Holds only while a source has no duplicates, since equal entries would count once in the
        // set.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(cycle)) << c.name;
        EXPECT_EQ(pile.working(), c.source) << c.name;  // refilled, whole and in order
        EXPECT_EQ(pile.backup(), c.source) << c.name;
    }
}

TEST(DrawPile, EntriesWaitingAtARefillAreNotShownThatCycleAndTheLastCanRepeat) {
    ScriptedRandom random;
    DrawPile<> pile(2);
    pile.Fill(std::vector<std::string>{"a", "b", "c", "d", "e"});
    // Position 0 three times gives a, b, c because removing an entry keeps the others in order.
    random.script({0, 0, 0});
    EXPECT_EQ(pile.Draw(random), "a");
    EXPECT_EQ(pile.Draw(random), "b");
    EXPECT_EQ(pile.Draw(random), "c");  // leaves d and e: refill
    EXPECT_EQ(pile.working().size(), 5u);
    random.script({2});
    EXPECT_EQ(pile.Draw(random), "c");  // right after a refill the last entry may come again
}

TEST(DrawPile, TwoDrawsPerStepGiveTwoDifferentEntriesAndRefillOnce) {
    // The two-word game: two draws, then the refill test once, below 20 entries left.
    ScriptedRandom random;
    const std::size_t size = 312, threshold = 19;
    DrawPile<> pile(threshold);
    pile.Fill(numbered(static_cast<int>(size)));
    std::size_t step = 0;
    bool refilled = false;
    // From 312 entries, 146 steps leave 20, still above 19; step 147 leaves 18 and refills.
    while (!refilled) {
        ++step;
        const std::string first = pile.Take(random);
        const std::string second = pile.Take(random);
        ASSERT_NE(first, second);
        refilled = pile.RefillIfLow();
    }
    // The first step that leaves the threshold or fewer.
    EXPECT_EQ(step, (size - threshold + 1) / 2);
    EXPECT_EQ(pile.working().size(), size);
}

TEST(DrawPile, PairsStayTogetherAndTinyListsRefillEveryDraw) {
    ScriptedRandom random;
    DrawPile<std::pair<std::string, std::string>> riddles(3);
    riddles.Fill(std::vector<std::pair<std::string, std::string>>{{"q1", "a1"}, {"q2", "a2"}, {"q3", "a3"}, {"q4", "a4"}});
    random.script({2});
    EXPECT_EQ(riddles.Draw(random), (std::pair<std::string, std::string>{"q3", "a3"}));
    EXPECT_EQ(riddles.working().size(), 4u);  // 3 left is the threshold: refilled at once
}
