#include <gtest/gtest.h>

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
        EXPECT_EQ(Texts::fill(c.text, {{"n", "3"}, {"name", "{n}"}}), c.expected);
    }
}

TEST(Texts, TheStoredLanguagePicksTheTableAndAnyOtherCodeReadsFrench) {
    MemoryStore store;
    EXPECT_EQ(Texts::of(store, Text::game_home), Texts::french(Text::game_home));
    store.setInt(Keys::language, 1);
    EXPECT_EQ(Texts::of(store, Text::game_home), Texts::english(Text::game_home));
    store.setInt(Keys::language, 7);
    EXPECT_EQ(Texts::of(store, Text::game_home), Texts::french(Text::game_home));
    EXPECT_NE(Texts::french(Text::game_home), Texts::english(Text::game_home));
}
