/*
 * Checks a bag that deals its numbers in random order and uses up all of them before starting
 * again. It keeps two lists, numbers still to draw and numbers drawn, and saves both as one list
 * split by a separator. Sorted works on a copy, so a test can compare a whole cycle and still use
 * its real order at the seam.
 */
#include "game/core/utils/RandomNoRepeat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/random/Random.h"

namespace lawn {
namespace {

std::vector<int> Draw(RandomNoRepeat& bag, int count) {
    std::vector<int> drawn;
    for (int i = 0; i < count; ++i) drawn.push_back(bag.GetNext());
    return drawn;
}

std::vector<int> Sorted(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values;
}

TEST(RandomNoRepeatTest, EachCycleIsAPermutationWithoutRepeatsAtTheSeams) {
    engine::Random::InitState(5);
    RandomNoRepeat bag(3);
    EXPECT_EQ(bag.Count(), 3u);
    std::vector<int> previous = Draw(bag, 3);
    EXPECT_EQ(Sorted(previous), (std::vector<int>{0, 1, 2}));
    int last = previous.back();
    for (int cycle = 0; cycle < 200; ++cycle) {
        std::vector<int> drawn = Draw(bag, 3);
        EXPECT_EQ(Sorted(drawn), (std::vector<int>{0, 1, 2}));
        // A plain reshuffle could start with the number just dealt, so the seam needs its own
        // check.
        EXPECT_NE(drawn.front(), last) << cycle;
        last = drawn.back();
        // Count covers both lists, so drawing doesn't lower it.
        EXPECT_EQ(bag.Count(), 3u);
    }
    RandomNoRepeat given(std::vector<int>{10, 20, 30, 40});
    EXPECT_EQ(Sorted(Draw(given, 4)), (std::vector<int>{10, 20, 30, 40}));
}

TEST(RandomNoRepeatTest, SavesAndRestoresBothLists) {
    const std::vector<int> saved{4, 2, RandomNoRepeat::kSeparator, 7};
    // Saved data takes priority over the size 10: 4 and 2 are still to draw, 7 is drawn.
    RandomNoRepeat bag(&saved, 10);
    EXPECT_EQ(bag.GetSaveData(), saved);
    EXPECT_EQ(bag.Count(), 3u);
    EXPECT_EQ(bag.GetNext(), 2);  // the last number to draw
    EXPECT_EQ(bag.GetSaveData(), (std::vector<int>{4, RandomNoRepeat::kSeparator, 7, 2}));

    bag.LoadSaveData(nullptr);  // no data keeps the state
    EXPECT_EQ(bag.Count(), 3u);
    const std::vector<int> extraSeparators{1, RandomNoRepeat::kSeparator, 2, RandomNoRepeat::kSeparator, 3};
    bag.LoadSaveData(&extraSeparators);
    // The first separator splits the lists; later ones are dropped.
    EXPECT_EQ(bag.GetSaveData(), (std::vector<int>{1, RandomNoRepeat::kSeparator, 2, 3}));

    RandomNoRepeat fallback(nullptr, 2);
    EXPECT_EQ(fallback.Count(), 2u);
    RandomNoRepeat fromNumbers(nullptr, std::vector<int>{8, 9});
    EXPECT_EQ(Sorted(Draw(fromNumbers, 2)), (std::vector<int>{8, 9}));
}

TEST(RandomNoRepeatTest, EmptyAndSingleBags) {
    RandomNoRepeat empty(0);
    EXPECT_EQ(empty.Count(), 0u);
    EXPECT_THROW(empty.GetNext(), engine::InvalidOperationError);
    EXPECT_EQ(RandomNoRepeat(-3).Count(), 0u);
    RandomNoRepeat single(1);
    // With one number the seam rule can't hold, so 0 repeats.
    EXPECT_EQ(Draw(single, 3), (std::vector<int>{0, 0, 0}));
}

}  // namespace
}  // namespace lawn
