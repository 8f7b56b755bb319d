/*
 * Checks the filling of placeholders, the choice of language table from the stored preference, and
 * the spaces used in both tables. The first two tests use a few chosen texts, while the last walks
 * the tables by key number and runs the French ones through Typography's own check.
 */
#include <gtest/gtest.h>

#include "../content/Typography.h"
#include "../platform/headless/MemoryStore.h"
#include "../shell/PreferenceKeys.h"
#include "texts/Texts.h"

TEST(Texts, FillReplacesEachNamedPlaceholderOnce) {
    struct Case {
        const char* name;
        std::string_view text;
        std::string expected;
    };
    const Case cases[] = {
        {"one value", "{n} joueurs", "3 joueurs"},
        {"a value holding braces is not read again", "Passe le téléphone à {name}", "Passe le téléphone à {n}"},
        {"a placeholder without a value stays", "{other} et {n}", "{other} et 3"},
        {"an unclosed brace stays", "3 { n", "3 { n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same two values serve each case. The value of name is itself "{n}", so a second pass
        // over the result would wrongly turn it into "3".
        EXPECT_EQ(Texts::fill(c.text, {{"n", "3"}, {"name", "{n}"}}), c.expected);
    }
}

TEST(Texts, TheStoredLanguagePicksTheTableAndAnyOtherCodeReadsFrench) {
    MemoryStore store;
    // Nothing is stored yet, so a missing preference reads as French too.
    EXPECT_EQ(Texts::of(store, Text::game_home), Texts::french(Text::game_home));
    store.setInt(Keys::language, 1);
    EXPECT_EQ(Texts::of(store, Text::game_home), Texts::english(Text::game_home));
    store.setInt(Keys::language, 7);
    EXPECT_EQ(Texts::of(store, Text::game_home), Texts::french(Text::game_home));
    // If both tables held the same text here, the comparisons above would prove nothing.
    EXPECT_NE(Texts::french(Text::game_home), Texts::english(Text::game_home));
}

TEST(Texts, TheFrenchTableHasFrenchTypographyAndTheEnglishOneKeepsItsOwn) {
    // Texts the players read often, as the build writes them.
    EXPECT_EQ(Texts::french(Text::game7_end), "Le jeu est terminé\u202f! Bravo au vainqueur.");
    EXPECT_EQ(Texts::french(Text::round), "Tour\u00a0: {n}");
    EXPECT_EQ(Texts::english(Text::game7_end), "The game is over ! Congratulations to the winner.");  // as the rules give it
    for (std::size_t key = 0; key < textCount; ++key) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Typography::frenchFaults(Texts::french(static_cast<Text>(key))), std::vector<std::string>{});
        const std::string_view english = Texts::english(static_cast<Text>(key));
        // Neither the narrow (U+202F) nor the plain no-break space may reach the English table.
        EXPECT_EQ(english.find("\u202f"), std::string_view::npos) << english;
        EXPECT_EQ(english.find("\u00a0"), std::string_view::npos) << english;
    }
}
