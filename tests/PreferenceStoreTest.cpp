/*
 * Checks how typed values are written as tagged text and read back, and what a store answers when
 * the stored type is not the one asked for. The reading functions return an empty optional for
 * text they refuse, whereas the store's getters fall back to zero or an empty string.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "../engine/services/TaggedValue.h"
#include "../platform/headless/MemoryStore.h"

TEST(TaggedValue, RoundTripsEveryType) {
    // The lowest int is spelled as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would give a wider type.
    EXPECT_EQ(TaggedValue::toInt(TaggedValue::ofInt(-2147483647 - 1)), -2147483647 - 1);
    EXPECT_EQ(TaggedValue::toFloat(TaggedValue::ofFloat(42.5f)), 42.5f);
    // 0.1f has no exact binary form, so the text must carry enough digits to give back the very
    // same float.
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

// A value is the whole text after its tag: trailing text, a NUL tail, hex, spaces or a plus
// sign make it malformed, so a damaged "GDPR" of "i:1\0junk" never reads as consent.
TEST(TaggedValue, AValueIsTheWholeTextAfterItsTag) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the full length, so the NUL and its tail reach the parser; a plain char
    // pointer would end at the NUL and pass as a valid i:1.
    for (std::string_view text : {"i:1\0junk"sv, "i:1junk"sv, "i:0x10"sv, "i: 1"sv, "i:1 "sv, "i:+1"sv, "i:-"sv, "i:1.0"sv}) {
        SCOPED_TRACE(std::string(text));
        EXPECT_FALSE(TaggedValue::toInt(text).has_value());
    }
    for (std::string_view text : {"f:42\0junk"sv, "f:0x10"sv, "f:42 "sv, "f: 42"sv, "f:1e"sv, "f:."sv, "f:4.2.1"sv, "f:+4"sv}) {
        SCOPED_TRACE(std::string(text));
        EXPECT_FALSE(TaggedValue::toFloat(text).has_value());
    }
    for (auto [text, value] : {std::pair{"f:42"sv, 42.0f}, {"f:-0.5"sv, -0.5f}, {"f:.5"sv, 0.5f}, {"f:5."sv, 5.0f}, {"f:1e-05"sv, 1e-5f}}) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(TaggedValue::toFloat(text), value);
    }
    EXPECT_EQ(TaggedValue::toInt("i:-12"), -12);
    EXPECT_EQ(TaggedValue::toInt("i:007"), 7);
}

// An int's whole range reads back, and one past either end reads as nothing.
TEST(TaggedValue, IntegersReadToTheEdgesOfTheRange) {
    // Held as long long so that one past either end, 2147483648 or -2147483649, can be computed
    // without overflowing.
    constexpr long long lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    EXPECT_EQ(TaggedValue::toInt("i:" + std::to_string(highest)), highest);
    EXPECT_EQ(TaggedValue::toInt("i:" + std::to_string(lowest)), lowest);
    EXPECT_EQ(TaggedValue::toInt("i:-0"), 0);
    for (long long outside : {highest + 1, lowest - 1, highest * 10}) {
        SCOPED_TRACE(outside);
        EXPECT_FALSE(TaggedValue::toInt("i:" + std::to_string(outside)).has_value());
    }
}

TEST(MemoryStore, AbsentOrOtherTypeReadsAsZero) {
    MemoryStore store;
    EXPECT_EQ(store.getInt("NumberOfPlayers"), 0);
    EXPECT_EQ(store.getFloat("SliderVolume"), 0.0f);
    EXPECT_EQ(store.getString("Player1"), "");
    EXPECT_FALSE(store.hasKey("Player1"));

    // A key holds one value of one type: the string makes getInt read 0 though the key exists, and
    // setInt then replaces the string.
    store.setString("NumberOfPlayers", "three");
    EXPECT_TRUE(store.hasKey("NumberOfPlayers"));
    EXPECT_EQ(store.getInt("NumberOfPlayers"), 0);
    store.setInt("NumberOfPlayers", 3);
    EXPECT_EQ(store.getInt("NumberOfPlayers"), 3);
    EXPECT_EQ(store.getString("NumberOfPlayers"), "");
    // Keys are case-sensitive.
    EXPECT_FALSE(store.hasKey("numberofplayers"));
}
