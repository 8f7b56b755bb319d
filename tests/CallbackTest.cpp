/*
 * Checks who owns a Callback's target as it is built, moved and destroyed, and what calling an
 * empty one gives. Tokens captured by the stored lambdas share a counter with the test, which can
 * therefore still be read once the callbacks are gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "../engine/Callback.h"

namespace {

// Counts its own destructions, so a test sees that a stored target is destroyed once.
struct Tally {
    std::shared_ptr<int> destroyed = std::make_shared<int>(0);
    struct Token {
        std::shared_ptr<int> count;
        Token(const Token&) = delete;
        // The moved-from token loses its count, so its own destruction adds nothing: however often
        // a target is moved, one destruction is tallied.
        Token(Token&& other) noexcept : count(std::move(other.count)) {}
        explicit Token(std::shared_ptr<int> c) : count(std::move(c)) {}
        ~Token() {
            if (count) ++*count;
        }
    };
    Token token() const { return Token(destroyed); }
};

}  // namespace

TEST(Callback, CallsItsTargetWithItsArgumentsAndHoldsMoveOnlyCaptures) {
    auto owned = std::make_unique<int>(40);
    Callback<int(int, const std::string&)> add([owned = std::move(owned)](int n, const std::string& s) {
        return *owned + n + static_cast<int>(s.size());
    });
    ASSERT_TRUE(add);
    // 40 from the owned capture, 1 from n and 1 for the length of "x".
    EXPECT_EQ(add(1, "x"), 42);
}

TEST(Callback, AMoveLeavesTheSourceEmptyAndEachTargetIsDestroyedOnce) {
    Tally first, second;
    {
        Callback<int()> a([t = first.token()] { return 1; });
        Callback<int()> b(std::move(a));
        EXPECT_FALSE(a);
        EXPECT_EQ(b(), 1);
        EXPECT_EQ(*first.destroyed, 0);

        Callback<int()> c([t = second.token()] { return 2; });
        c = std::move(b);  // c's own target goes at once
        EXPECT_EQ(*second.destroyed, 1);
        EXPECT_EQ(c(), 1);
        c = std::move(c);  // a move into itself keeps it
        EXPECT_EQ(c(), 1);
        EXPECT_EQ(*first.destroyed, 0);
    }
    EXPECT_EQ(*first.destroyed, 1);
    EXPECT_EQ(*second.destroyed, 1);
}

TEST(Callback, AnEmptyOneDoesNothingAndGivesTheDefault) {
    Callback<void()> none;
    Callback<int(int)> empty(nullptr);
    EXPECT_FALSE(none);
    EXPECT_FALSE(empty);
    none();
    EXPECT_EQ(empty(7), 0);
    Callback<std::string()> moved([] { return std::string("here"); });
    Callback<std::string()> taken(std::move(moved));
    // The move emptied the source, so this call gives a default-constructed string and does not
    // run the lambda.
    EXPECT_EQ(moved(), "");
    EXPECT_EQ(taken(), "here");
}
