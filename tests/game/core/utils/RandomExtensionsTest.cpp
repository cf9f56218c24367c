/*
 * Checks the random helpers: picks from a list, signs, points around a centre, spaced points and
 * weighted choice. The fixture reseeds the shared generator before each test, so the frequency
 * checks don't depend on which tests ran earlier. Weighted picks work on pointers to items, so a
 * pick that can't be made shows as null.
 */
#include "game/core/utils/RandomExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/random/Random.h"
#include "game/core/utils/ItemWithProbability.h"

namespace lawn {
namespace {

using namespace RandomExtensions;
using Item = ItemWithProbability<char>;

class RandomExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::InitState(2024); }

    // Pointers, as a list of IRandom items is one of references.
    std::vector<const Item*> Pointers(const std::vector<Item>& items) {
        std::vector<const Item*> pointers;
        // Binding by reference matters: the pointers refer to the caller's items, which must
        // outlive them; a copy here would leave them dangling.
        for (const Item& item : items) pointers.push_back(&item);
        return pointers;
    }
};

TEST_F(RandomExtensionsTest, RandomFromAndRandomInvert) {
    const std::vector<int> values{3, 5, 7};
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[RandomFrom(values)];
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_THROW(RandomFrom(std::vector<int>{}), engine::ArgumentOutOfRangeError);

    std::map<int, int> signs;
    for (int i = 0; i < 1000; ++i) ++signs[RandomInvert()];
    EXPECT_EQ(signs.size(), 2u);
    // The standard deviation for 1000 even picks is about 16, so 80 allows five of them.
    EXPECT_NEAR(signs[-1], 500, 80);
    EXPECT_NEAR(signs[1], 500, 80);
}

TEST_F(RandomExtensionsTest, Points) {
    // The angle is in degrees: (1 + 2 cos 90, 1 + 2 sin 90) is (1, 3).
    Vector2 onCircle = GetRandomPointOnCircle({1, 1}, 2, 90);
    EXPECT_NEAR(onCircle.x, 1, 1e-5f);
    EXPECT_NEAR(onCircle.y, 3, 1e-5f);
    for (int i = 0; i < 100; ++i) {
        Vector3 around = RandomAround({1, 2, 3}, 2, 4);
        Vector3 offset = around - Vector3(1, 2, 3);
        EXPECT_FLOAT_EQ(offset.z, 0.0f);  // in the x-y plane
        EXPECT_GE(offset.Magnitude(), 2.0f - 1e-4f);
        EXPECT_LE(offset.Magnitude(), 4.0f + 1e-4f);
    }
}

TEST_F(RandomExtensionsTest, NonOverlappingPoints) {
    // Radius 10 asks for centres 20 apart, but a 1 by 1 area spans at most 1.42, so the list comes
    // back short of the five requested.
    EXPECT_EQ(GenerateNonOverlappingPoints(5, {0, 1}, {0, 1}, 10).size(), 1u);  // no room for a second
    std::vector<Vector3> points = GenerateNonOverlappingPoints(6, {0, 100}, {-50, 0}, 2);
    ASSERT_EQ(points.size(), 6u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_FLOAT_EQ(points[i].y, 0.0f);
        EXPECT_TRUE(points[i].x >= 0 && points[i].x <= 100 && points[i].z >= -50 && points[i].z <= 0);
        // The minimum distance of 4 is twice the radius of 2.
        for (std::size_t j = 0; j < i; ++j) EXPECT_GE(Vector3::Distance(points[i], points[j]), 4.0f);
    }
}

TEST_F(RandomExtensionsTest, WeightedPickFollowsTheWeights) {
    const std::vector<Item> items{{'a', 1.0f}, {'b', 3.0f}, {'z', 0.0f}};
    std::vector<const Item*> pointers = Pointers(items);
    std::map<char, int> counts;
    for (int i = 0; i < 8000; ++i) ++counts[ReturnRandom(pointers)->Item];
    // The weights total 4, so 'a' expects 8000 / 4 picks and 'b' three times that.
    EXPECT_NEAR(counts['a'], 2000, 200);
    EXPECT_NEAR(counts['b'], 6000, 200);
    EXPECT_EQ(counts['z'], 0);

    // Zero-weight items stand first and last, where a draw at either end of the range could
    // wrongly land.
    const std::vector<Item> single{{'m', 0.0f}, {'n', 2.0f}, {'o', 0.0f}};
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ReturnRandom(Pointers(single))->Item, 'n');
    EXPECT_EQ(ReturnRandom(std::vector<const Item*>{}), nullptr);
}

TEST_F(RandomExtensionsTest, WeightedPicksRepeatUnderASeed) {
    const std::vector<Item> items{{'a', 1.0f}, {'b', 1.0f}, {'c', 2.0f}};
    auto draw = [&] {
        std::string picks;
        for (const Item* item : ReturnRandom(Pointers(items), 40)) picks += item->Item;
        return picks;
    };
    engine::Random::InitState(99);
    std::string first = draw();
    EXPECT_EQ(first.size(), 40u);
    EXPECT_NE(draw(), first);  // a second call continues the stream instead of repeating it
    engine::Random::InitState(99);
    EXPECT_EQ(draw(), first);
}

TEST_F(RandomExtensionsTest, SeveralPicks) {
    const std::vector<Item> items{{'a', 1.0f}, {'b', 5.0f}, {'c', 0.5f}};
    std::vector<const Item*> pointers = Pointers(items);
    // Three picks without repeats from three items must take all of them whatever the weights;
    // sorting removes the draw order.
    for (int round = 0; round < 50; ++round) {
        std::vector<const Item*> picked = ReturnRandomNoRepeat(pointers, 3);
        std::string letters;
        for (const Item* item : picked) letters += item->Item;
        std::sort(letters.begin(), letters.end());
        EXPECT_EQ(letters, "abc");
    }
    std::vector<const Item*> tooMany = ReturnRandomNoRepeat(pointers, 4);
    // The result keeps the requested size, so callers must expect null entries.
    ASSERT_EQ(tooMany.size(), 4u);
    EXPECT_EQ(tooMany[3], nullptr);  // the items ran out
    EXPECT_TRUE(ReturnRandomNoRepeat(pointers, 0).empty());
    EXPECT_TRUE(ReturnRandomNoRepeat(pointers, -2).empty());

    // Independent picks: weights hold for every pick, repeats allowed.
    std::map<char, int> counts;
    // The weights total 6.5, so 6500 picks make 1000 per unit of weight.
    for (const Item* item : ReturnRandom(pointers, 6500)) ++counts[item->Item];
    EXPECT_NEAR(counts['a'], 1000, 150);
    EXPECT_NEAR(counts['b'], 5000, 150);
    EXPECT_NEAR(counts['c'], 500, 100);
    EXPECT_TRUE(ReturnRandom(pointers, 0).empty());
}

}  // namespace
}  // namespace lawn
