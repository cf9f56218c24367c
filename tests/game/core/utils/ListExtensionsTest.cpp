/*
 * Checks the list helpers: nearest-element search, uniqueness and containment, text output,
 * merging and random choice. The nearest search runs on bare points, on transforms placed in a
 * live scene and on plain values with a position function, and ties go to the earlier element. The
 * random tests draw from one shared generator, so they set its seed first and then check
 * repeatability or frequencies within a tolerance.
 */
#include "game/core/utils/ListExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/random/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace lawn {
namespace {

using namespace ListExtensions;
using engine::Transform;

TEST(ListExtensionsTest, ClosestPointIsTheFirstOfEquals) {
    const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    // The distances are 2, 1 and 1, so index 1 wins the tie over index 2.
    EXPECT_EQ(GetClosestIndex(points, {2, 0, 0}), 1);
    EXPECT_EQ(GetClosestIndex(points, {-5, 0, 0}), 0);
    EXPECT_EQ(GetClosestIndex({}, {0, 0, 0}), -1);
    // Squared distances are 9.81 to the origin and 9.01 to (1, 0, 0); the shared y offset doesn't
    // change the order.
    EXPECT_TRUE(GetClosest(points, {0.9f, 3, 0}).Equals({1, 0, 0}));
    // No points gives the zero vector, which a caller can't tell from a real hit at the origin;
    // GetClosestIndex returns -1 instead.
    EXPECT_TRUE(GetClosest({}, {1, 2, 3}).Equals({0, 0, 0}));
}

class ClosestComponentTest : public ::testing::Test {
protected:
    Transform* Place(const char* name, Vector3 position) {
        engine::SceneObject* object = engine.sceneManager().GetActiveScene().CreateRoot(name);
        object->transform().SetPosition(position);
        return &object->transform();
    }

    engine::Engine engine;
};

TEST_F(ClosestComponentTest, SearchesTransformPositionsWithSkips) {
    Transform* far = Place("far", {5, 0, 0});
    Transform* near = Place("near", {0, 0, 1});
    Transform* tied = Place("tied", {0, 1, 0});
    const std::vector<Transform*> objects{far, near, tied};
    EXPECT_EQ(GetClosest(objects, {0, 0, 0}), near);  // tied is as near but later
    // A true result from the predicate leaves the element out, so without near the tied transform
    // wins.
    EXPECT_EQ(GetClosest(objects, {0, 0, 0}, [&](Transform* t) { return t == near; }), tied);
    EXPECT_EQ(GetClosest(objects, {0, 0, 0}, [](Transform*) { return true; }), nullptr);
    EXPECT_EQ(GetClosest(std::vector<Transform*>{}, {0, 0, 0}), nullptr);
    // Positions from a function, and the general form with both.
    auto lifted = [far](Transform* t) { return t->position() + Vector3(0, t == far ? -100.0f : 0.0f, 0); };
    EXPECT_EQ(GetClosest(objects, {5, -100, 0}, lifted), far);
    // The lift put far exactly on the target. With far skipped, the squared distances are 10026
    // for near and 10226 for tied.
    EXPECT_EQ(GetClosest(objects, {5, -100, 0}, lifted, [&](Transform* t) { return t == far; }), near);
}

TEST(ListExtensionsTest, ClosestOfPlainValuesByPosition) {
    const std::vector<int> values{5, -1, 1};
    auto position = [](int v) { return Vector3(static_cast<float>(v), 0, 0); };
    EXPECT_EQ(GetClosest(values, {0, 0, 0}, position), -1);
    EXPECT_EQ(GetClosest(values, {0, 0, 0}, position, [](int v) { return v < 0; }), 1);
}

TEST(ListExtensionsTest, TryAddKeepsElementsUnique) {
    std::vector<std::string> list{"a"};
    EXPECT_FALSE(TryAdd(list, std::string("a")));
    EXPECT_TRUE(TryAdd(list, std::string("b")));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
}

TEST(ListExtensionsTest, ContainmentTests) {
    using Ints = std::vector<int>;
    EXPECT_TRUE(ContainsAll(Ints{1, 2, 3}, Ints{3, 1}));
    EXPECT_TRUE(ContainsAll(Ints{1}, Ints{}));
    EXPECT_FALSE(ContainsAll(Ints{1, 2}, Ints{2, 4}));

    struct Case {
        Ints source, values;
        bool expected;
    };
    // Each source element can match only one value: {1, 2} has a single 1, so it fails {1, 1}. Two
    // empty lists give false, although an empty value list against {1} gives true.
    const Case withoutRepetition[] = {
        {{1, 1, 2}, {1, 1}, true}, {{1, 2}, {1, 1}, false}, {{}, {}, false},
        {{1}, {}, true},           {{1}, {1, 2}, false},    {{3, 2, 1}, {1, 2, 3}, true},
    };
    for (const Case& c : withoutRepetition) EXPECT_EQ(ContainsAllWithoutRepetition(c.source, c.values), c.expected);

    EXPECT_TRUE(ContainsDuplicates(Ints{1, 2, 1}));
    EXPECT_FALSE(ContainsDuplicates(Ints{1, 2, 3}));
    const int array[] = {4, 4};
    EXPECT_TRUE(ContainsDuplicates(array));

    EXPECT_TRUE(HasElement(Ints{1, 2}, 1));
    // The number is an index, not a value to look for: 2 is in the list but past its last index,
    // 1.
    EXPECT_FALSE(HasElement(Ints{1, 2}, 2));
    EXPECT_FALSE(HasElement(Ints{1, 2}, -1));
    EXPECT_FALSE(HasElement(Ints{}, 0));

    const Case equalOrdered[] = {{{}, {}, true}, {{1, 2}, {1, 2}, true}, {{1, 2}, {2, 1}, false}};
    for (const Case& c : equalOrdered) EXPECT_EQ(IsListsEqual(c.source, c.values, true), c.expected);
    // Unordered comparison counts occurrences, so {1, 2, 2} doesn't equal {1, 1, 2}. Two empty
    // lists are unequal here, but equal in the ordered form above.
    const Case equalUnordered[] = {
        {{}, {}, false}, {{1, 2, 2}, {2, 1, 2}, true}, {{1, 2, 2}, {1, 1, 2}, false}, {{1}, {1, 1}, false}};
    for (const Case& c : equalUnordered) EXPECT_EQ(IsListsEqual(c.source, c.values, false), c.expected);
}

TEST(ListExtensionsTest, ListToString) {
    // The separator also follows the last entry, and it defaults to a newline.
    EXPECT_EQ(ListToString(std::vector<std::string>{"a", "b"}, ", "), "0: a, 1: b, ");
    EXPECT_EQ(ListToString(std::vector<int>{7, 8}), "0: 7\n1: 8\n");
    EXPECT_EQ(ListToString(std::vector<int>{}, ", "), "");
}

TEST(ListExtensionsTest, MergeLetsLaterValuesWin) {
    using Map = engine::OrderedMap<std::string, int>;
    const std::vector<Map> maps{Map{{"k", 1}, {"a", 5}}, Map{{"b", 3}, {"k", 2}}};
    Map merged = Merge(maps);
    std::vector<std::pair<std::string, int>> entries(merged.begin(), merged.end());
    // A repeated key keeps its first position but takes the last value: k stays in front and
    // changes from 1 to 2.
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{{"k", 2}, {"a", 5}, {"b", 3}}));
    EXPECT_TRUE(Merge(std::vector<Map>{}).empty());
}

TEST(ListExtensionsTest, RandomEntriesFollowTheSharedSeed) {
    engine::OrderedMap<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}};
    auto draw = [&] {
        std::vector<std::string> keys;
        for (int i = 0; i < 50; ++i) keys.push_back(GetRandomKeyValuePair(map).first);
        return keys;
    };
    engine::Random::InitState(42);
    std::vector<std::string> first = draw();
    engine::Random::InitState(42);
    EXPECT_EQ(draw(), first);

    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) {
        auto [key, value] = GetRandomKeyValuePair(map);
        EXPECT_EQ(map.at(key), value);
        // This is a second, separate draw, so the value tallied need not belong to key.
        ++counts[GetRandomValue(map)];
    }
    // 3000 draws over three values average 1000 each, with a standard deviation near 26, so 150
    // leaves ample room.
    for (int value : {1, 2, 3}) EXPECT_NEAR(counts[value], 1000, 150) << value;

    engine::OrderedMap<std::string, int> empty;
    EXPECT_EQ(GetRandomKeyValuePair(empty), (std::pair<std::string, int>{}));
    EXPECT_EQ(GetRandomValue(empty), 0);
}

TEST(ListExtensionsTest, ShufflesArePermutationsAndSpreadEvenly) {
    engine::Random::InitState(7);
    std::vector<int> list{0, 1, 2, 3};
    int array[] = {0, 1, 2, 3};
    int listFirst[4] = {}, arrayFirst[4] = {};
    for (int i = 0; i < 4000; ++i) {
        // The containers aren't reset between rounds; each shuffle starts from the last result,
        // and the leading element must still be uniform.
        Shuffle(list);
        Shuffle(array);
        ++listFirst[list[0]];
        ++arrayFirst[array[0]];
    }
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3}));
    std::sort(std::begin(array), std::end(array));
    EXPECT_EQ(std::vector<int>(std::begin(array), std::end(array)), (std::vector<int>{0, 1, 2, 3}));
    for (int v = 0; v < 4; ++v) {
        EXPECT_NEAR(listFirst[v], 1000, 150) << v;
        EXPECT_NEAR(arrayFirst[v], 1000, 150) << v;
    }

    // Two shuffles in a row differ: each call draws afresh from the shared generator.
    std::vector<int> a(10), b(10);
    for (int i = 0; i < 10; ++i) a[static_cast<std::size_t>(i)] = b[static_cast<std::size_t>(i)] = i;
    Shuffle(std::span<int>(a));
    Shuffle(std::span<int>(b));
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace lawn
