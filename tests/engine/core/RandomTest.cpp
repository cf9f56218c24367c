/*
 * Checks that the generator repeats its sequence for a given seed, both as separate objects and as
 * the shared static stream, and that its integer and float ranges respect their bounds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/random/Random.h"

namespace engine {
namespace {

// Mixes integer, float and unit draws, 60 values in all, so that a difference in any of the three
// kinds, or in how they advance the state, breaks the equality.
std::vector<float> Draws(RandomGenerator& g) {
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(static_cast<float>(g.Range(-5, 5)));
        out.push_back(g.Range(1.0f, 2.0f));
        out.push_back(g.value());
    }
    return out;
}

TEST(RandomTest, ASeedGivesTheSameSequenceAndTheSharedStreamFollowsInitState) {
    RandomGenerator a(42), b(42), c(43);
    auto first = Draws(a);
    EXPECT_EQ(first, Draws(b));
    EXPECT_NE(first, Draws(c));
    // Seeding a used generator again must restart it fully, with nothing left over from the draws
    // already made.
    a.InitState(42);
    EXPECT_EQ(first, Draws(a));

    Random::InitState(7);
    std::vector<int> shared;
    for (int i = 0; i < 10; ++i) shared.push_back(Random::Range(0, 1000));
    RandomGenerator independent(99);
    (void)independent.Range(0, 10);  // its own stream: does not disturb the shared one
    Random::InitState(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Range(0, 1000), shared[static_cast<std::size_t>(i)]);
}

TEST(RandomTest, RangesStayInsideTheirBounds) {
    RandomGenerator g(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = g.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
        int wide = g.Range(INT_MIN, INT_MAX);  // the span does not fit an int
        ASSERT_LT(wide, INT_MAX);
        float f = g.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        float u = g.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // The upper bound of an integer range is exclusive, so 7 is missing. With 2000 draws over four
    // values, each of them is sure to turn up in practice.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(g.Range(5, 5), 5);
    // When the upper bound is not above the lower one, the first argument comes back: 5 for (5, 5)
    // and 9 for (9, 2).
    EXPECT_EQ(g.Range(9, 2), 9);
    EXPECT_FLOAT_EQ(g.Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
}  // namespace engine
