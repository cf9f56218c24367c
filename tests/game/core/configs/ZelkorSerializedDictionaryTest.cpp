/*
 * Checks that a dictionary which stores its entries as two parallel lists, keyData and valueData,
 * keeps insertion order through restoring, saving and replacing. The restore is driven first by
 * hand, by filling the lists and calling OnAfterDeserialize, then through a field writer and
 * reader over JSON. EntriesOf flattens the result so that order is compared along with content.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/types/FieldVisitor.h"
#include "game/core/configs/ZelkorSerializedDictionary.h"

namespace lawn {
namespace {

using Dictionary = ZelkorSerializedDictionary<int, std::string>;
using Entries = std::vector<std::pair<int, std::string>>;

Entries EntriesOf(const Dictionary& dictionary) {
    Entries entries;
    for (const auto& [key, value] : dictionary) entries.emplace_back(key, value);
    return entries;
}

TEST(ZelkorSerializedDictionaryTest, RestoresPairByPairUpToTheShorterListLastValueWinning) {
    struct Case {
        std::vector<int> keys;
        std::vector<std::string> values;
        Entries expected;
    };
    // With keys 1, 2, 1 and values a, b, c the second 1 overwrites "a" with "c" but keeps the
    // first place.
    const Case cases[] = {
        {{1, 2, 3}, {"a", "b"}, {{1, "a"}, {2, "b"}}},
        {{1, 2, 1}, {"a", "b", "c"}, {{1, "c"}, {2, "b"}}},
        {{4}, {"x", "y", "z"}, {{4, "x"}}},
        {{}, {"x"}, {}},
    };
    for (const auto& c : cases) {
        Dictionary dictionary;
        // This entry must vanish: a restore replaces the content, even when the lists give no pair
        // at all.
        dictionary.Add(9, "stale");
        dictionary.keyData = c.keys;
        dictionary.valueData = c.values;
        dictionary.OnAfterDeserialize();
        EXPECT_EQ(EntriesOf(dictionary), c.expected) << c.keys.size() << " keys, " << c.values.size() << " values";
    }
}

TEST(ZelkorSerializedDictionaryTest, ASaveAndRestoreThroughDataKeepsEntriesInOrder) {
    Dictionary original;
    original.Add(3, "c");
    original.Add(1, "a");
    original.Add(2, "b");

    nlohmann::json data;
    {
        auto writer = engine::FieldVisitor::Writer(data, "test");
        writer.Field("map", original);
    }
    // Insertion order, not sorted order, reaches the data.
    EXPECT_EQ(data["map"]["keyData"], nlohmann::json::array({3, 1, 2}));

    Dictionary restored;
    auto reader = engine::FieldVisitor::Reader(data, "test");
    reader.Field("map", restored);
    EXPECT_EQ(EntriesOf(restored), (Entries{{3, "c"}, {1, "a"}, {2, "b"}}));
}

TEST(ZelkorSerializedDictionaryTest, AddRefusesAKeyThatSetReplaces) {
    Dictionary dictionary;
    dictionary.Add(1, "a");
    dictionary.Add(2, "b");
    EXPECT_THROW(dictionary.Add(1, "again"), engine::ArgumentError);
    dictionary.Set(1, "z");
    // Set changes the value in place, so key 1 stays ahead of key 2.
    EXPECT_EQ(EntriesOf(dictionary), (Entries{{1, "z"}, {2, "b"}}));
    EXPECT_THROW(dictionary.Get(5), engine::KeyNotFoundError);
}

}  // namespace
}  // namespace lawn
