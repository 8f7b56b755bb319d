#include <gtest/gtest.h>

#include "../engine/services/TaggedValue.h"
#include "../platform/headless/MemoryStore.h"

TEST(TaggedValue, RoundTripsEveryType) {
    EXPECT_EQ(TaggedValue::toInt(TaggedValue::ofInt(-2147483647 - 1)), -2147483647 - 1);
    EXPECT_EQ(TaggedValue::toFloat(TaggedValue::ofFloat(42.5f)), 42.5f);
    EXPECT_EQ(TaggedValue::toFloat(TaggedValue::ofFloat(0.1f)), 0.1f);
    EXPECT_EQ(TaggedValue::toString(TaggedValue::ofString("")), "");
    EXPECT_EQ(TaggedValue::toString(TaggedValue::ofString("s:i:3 <b>x</b>\n🎲")), "s:i:3 <b>x</b>\n🎲");
}

TEST(TaggedValue, MalformedTextReadsAsNothing) {
    for (const char* text : {"", "i", "i:", "i:3x", "i: 3", "3", "i:99999999999", "f:3", "s"}) {
        EXPECT_FALSE(TaggedValue::toInt(text).has_value()) << text;
    }
    for (const char* text : {"f:", "f:nan", "f:inf", "f:1,5", "i:1"}) EXPECT_FALSE(TaggedValue::toFloat(text).has_value()) << text;
    EXPECT_FALSE(TaggedValue::toString("i:3").has_value());
}

TEST(MemoryStore, AbsentOrOtherTypeReadsAsZero) {
    MemoryStore store;
    EXPECT_EQ(store.getInt("NumberOfPlayers"), 0);
    EXPECT_EQ(store.getFloat("SliderVolume"), 0.0f);
    EXPECT_EQ(store.getString("Player1"), "");
    EXPECT_FALSE(store.hasKey("Player1"));

    store.setString("NumberOfPlayers", "three");
    EXPECT_TRUE(store.hasKey("NumberOfPlayers"));
    EXPECT_EQ(store.getInt("NumberOfPlayers"), 0);
    store.setInt("NumberOfPlayers", 3);
    EXPECT_EQ(store.getInt("NumberOfPlayers"), 3);
    EXPECT_EQ(store.getString("NumberOfPlayers"), "");
    // Keys are case-sensitive.
    EXPECT_FALSE(store.hasKey("numberofplayers"));
}
