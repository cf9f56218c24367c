/*
 * Compares a set of pixel positions with a std::set of (row, column) pairs over random edits, in
 * membership, size and iteration order. The remaining tests fix narrower rules: AssignRun rewrites
 * a stretch of one row inside the box and throws outside it, equality looks at the members alone,
 * and a box may not grow beyond kMaxSide. Each test builds its own sets and shares nothing with
 * the others.
 */
#include "game/city/grass/PixelSet.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"

namespace lawn {
namespace {

using engine::Vector2Int;
// Ordered as the set iterates: row, then column.
using Reference = std::set<std::pair<int, int>>;

// The pairs hold y first, so they are swapped back on the way out: the pair {6, -10} becomes the
// pixel (-10, 6).
std::vector<Vector2Int> InOrder(const Reference& reference) {
    std::vector<Vector2Int> pixels;
    for (auto [y, x] : reference) pixels.emplace_back(x, y);
    return pixels;
}

std::vector<Vector2Int> InOrder(const PixelSet& set) { return std::vector<Vector2Int>(set.begin(), set.end()); }

TEST(PixelSetTest, AgreesWithAnOrderedSetOverRandomEdits) {
    // Unsized sets grow from wherever their first pixel lands, negative positions included;
    // the sized one starts with a box that the edits leave on every side.
    for (bool sized : {false, true}) {
        std::mt19937 random(sized ? 7u : 3u);
        std::uniform_int_distribution<int> coordinate(-70, 130);
        std::uniform_int_distribution<int> op(0, 9);
        PixelSet set;
        if (sized) set.Reset(0, 0, 64, 64);
        Reference reference;
        for (int step = 0; step < 4000; ++step) {
            Vector2Int p(coordinate(random), coordinate(random));
            bool had = reference.contains({p.y, p.x});
            ASSERT_EQ(set.contains(p), had) << step;
            // Values 0 to 5 insert and 6 to 9 erase, so the set tends to grow. Both return values
            // are judged by `had`, which has to be read before the edit.
            if (op(random) < 6) {
                EXPECT_EQ(set.insert(p), !had);
                reference.insert({p.y, p.x});
            } else {
                EXPECT_EQ(set.erase(p), had ? 1u : 0u);
                reference.erase({p.y, p.x});
            }
            ASSERT_EQ(set.size(), reference.size()) << step;
        }
        EXPECT_EQ(InOrder(set), InOrder(reference)) << sized;
        EXPECT_EQ(set, PixelSet(set.begin(), set.end()));
        set.clear();
        EXPECT_TRUE(set.empty());
        EXPECT_EQ(set.begin(), set.end());
        EXPECT_FALSE(set.contains({0, 0}));
    }
}

TEST(PixelSetTest, AssignRunRewritesOneRowAndKeepsTheCount) {
    PixelSet set;
    // The box spans x from -10 to 189 and y from 5 to 7, which puts two of the pixels below in the
    // first and last columns of row 6.
    set.Reset(-10, 5, 200, 3);
    set.insert({-10, 6});
    set.insert({189, 6});
    set.insert({50, 5});
    // Across word boundaries, leaving the ends of the row and the other rows alone.
    set.AssignRun(6, -5, 150, [](int x) { return x % 3 == 0; });
    Reference expected{{5, 50}, {6, -10}, {6, 189}};
    for (int x = -5; x < 150; ++x)
        if (x % 3 == 0) expected.insert({6, x});
    EXPECT_EQ(InOrder(set), InOrder(expected));
    EXPECT_EQ(set.size(), expected.size());

    // A predicate that is false throughout removes the 51 multiples of 3 from -3 to 147 and
    // nothing outside the run.
    set.AssignRun(6, -5, 150, [](int) { return false; });
    EXPECT_EQ(InOrder(set), InOrder(Reference{{5, 50}, {6, -10}, {6, 189}}));
    // Row 8 is one past the last row. The end of a run is exclusive, so 190 would still fit and
    // 191 reaches one column too far.
    EXPECT_THROW(set.AssignRun(8, 0, 1, [](int) { return true; }), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(set.AssignRun(6, 150, 191, [](int) { return true; }), engine::ArgumentOutOfRangeError);
}

TEST(PixelSetTest, EqualityIgnoresTheBoxAndFarPixelsAreRefused) {
    PixelSet small{{1, 1}, {2, 3}};
    PixelSet large;
    large.Reset(-100, -100, 300, 300);
    large.insert({2, 3});
    EXPECT_FALSE(small == large);
    large.insert({1, 1});
    EXPECT_TRUE(small == large);

    PixelSet set{{0, 0}};
    // Together with the pixel at 0 this would need a box of kMaxSide + 1 columns. The refused
    // insert must leave the contents as they were; kMaxSide - 1 just fits.
    EXPECT_THROW(set.insert({PixelSet::kMaxSide, 0}), engine::ArgumentOutOfRangeError);
    EXPECT_EQ(set, (PixelSet{{0, 0}}));
    EXPECT_TRUE(set.insert({PixelSet::kMaxSide - 1, 0}));
    EXPECT_THROW(set.Reset(0, 0, PixelSet::kMaxSide + 1, 1), engine::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace lawn
