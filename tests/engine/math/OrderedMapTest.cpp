/*
 * Exercises a map that iterates in insertion order while still offering lookup by key. The tests
 * compare the key sequence after inserts, overwrites, erases, copies and moves, using Keys to
 * flatten a map into a vector. Each test builds its own maps, so order between tests does not
 * matter.
 */
#include "engine/core/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Collects keys by plain iteration and does not sort them, so the result shows the map's own
// order.
template <class Map>
std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

using Strings = std::vector<std::string>;

TEST(OrderedMap, IteratesInInsertionOrderAndAssignmentKeepsPlace) {
    OrderedMap<std::string, int> map;
    map["zeta"] = 1;
    map.insert("alpha", 2);
    map.insert_or_assign("mid", 3);
    EXPECT_EQ(Keys(map), (Strings{"zeta", "alpha", "mid"}));

    EXPECT_FALSE(map.insert("zeta", 100).second);  // insert never overwrites
    EXPECT_EQ(map.at("zeta"), 1);
    // Overwriting changes the value but leaves the key where it was first inserted, through both
    // insert_or_assign and the index operator.
    map.insert_or_assign("zeta", 10);
    map["alpha"] = 20;
    EXPECT_EQ(Keys(map), (Strings{"zeta", "alpha", "mid"}));
    EXPECT_EQ(map.at("zeta"), 10);
    EXPECT_EQ(map.at("alpha"), 20);

    // Erase by key returns how many entries went away, so a repeated call reports 0 and does not
    // fail.
    EXPECT_EQ(map.erase("zeta"), 1u);
    EXPECT_EQ(map.erase("zeta"), 0u);
    map["zeta"] = 5;  // re-inserted keys go to the end
    EXPECT_EQ(Keys(map), (Strings{"alpha", "mid", "zeta"}));
    EXPECT_EQ(map.size(), 3u);
}

TEST(OrderedMap, LookupsAndErrors) {
    OrderedMap<std::string, int> map{{"a", 1}, {"b", 2}};
    EXPECT_THROW(map.at("missing"), KeyNotFoundError);
    // Add treats a duplicate key as an error, whereas insert reports it through its returned flag.
    EXPECT_THROW(map.Add("a", 9), ArgumentError);
    map.Add("c", 3);
    EXPECT_TRUE(map.contains("c"));
    EXPECT_EQ(map.find("nope"), map.end());
    int value = 0;
    EXPECT_TRUE(map.TryGetValue("b", value));
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(map.TryGetValue("z", value));
    // Erasing by iterator returns the following entry, which lets a loop go on after a removal.
    auto next = map.erase(map.find("a"));
    EXPECT_EQ(next->first, "b");
    EXPECT_FALSE(map.contains("a"));
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.contains("b"));
}

TEST(OrderedMap, CopiesAreIndependentAndKeepOrder) {
    OrderedMap<std::string, int> original{{"x", 1}, {"y", 2}, {"w", 3}};
    OrderedMap<std::string, int> copy = original;
    copy["x"] = 100;
    copy.erase("y");
    EXPECT_EQ(original.at("x"), 1);
    EXPECT_TRUE(original.contains("y"));
    EXPECT_EQ(Keys(copy), (Strings{"x", "w"}));
    // Assignment replaces the earlier contents, so the erased y returns and x drops from 100 back
    // to 1.
    copy = original;
    EXPECT_TRUE(copy == original);
    EXPECT_EQ(copy.at("y"), 2);
    copy.erase("y");  // must touch the copy's own entries, not the original's
    EXPECT_EQ(Keys(original), (Strings{"x", "y", "w"}));

    // The moved map must keep order and lookups working; the source is not read again afterwards.
    OrderedMap<std::string, int> moved = std::move(copy);
    EXPECT_EQ(Keys(moved), (Strings{"x", "w"}));
    EXPECT_EQ(moved.at("w"), 3);
}

}  // namespace
}  // namespace engine
