/*
 * Checks the conversion of a plain struct to JSON and back. The struct lists its fields in one
 * visitor function, which serves both writing and reading. The tests cover a full round trip,
 * input with missing keys, the optional fallback value, and input that must raise an
 * ArgumentError.
 */
#include "game/core/utils/SerializationExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/math/Vector3.h"

namespace lawn {
namespace {

struct Stats {
    int level = 1;
    float speed = 2.5f;
    std::string name = "mower";
    std::vector<int> tiers;
    engine::Vector3 home;

    // The fields are passed by reference so that reading can store into them. The strings are the
    // JSON keys; changing one means that text written earlier no longer fills that field.
    void VisitFields(engine::FieldVisitor& v) {
        v.Field("level", level);
        v.Field("speed", speed);
        v.Field("name", name);
        v.Field("tiers", tiers);
        v.Field("home", home);
    }
};

TEST(SerializationExtensionsTest, RoundTripsThroughJson) {
    Stats stats;
    stats.level = 7;
    stats.name = "blue";
    stats.tiers = {1, 3};
    stats.home = {1, 2, 3};
    std::string json = SerializationExtensions::ToJson(stats);
    Stats back = SerializationExtensions::FromJson<Stats>(json);
    EXPECT_EQ(back.level, 7);
    EXPECT_FLOAT_EQ(back.speed, 2.5f);
    EXPECT_EQ(back.name, "blue");
    EXPECT_EQ(back.tiers, (std::vector<int>{1, 3}));
    EXPECT_TRUE(back.home.Equals({1, 2, 3}));

    Stats partial = SerializationExtensions::FromJson<Stats>(R"({"level": 4})");
    EXPECT_EQ(partial.level, 4);
    EXPECT_EQ(partial.name, "mower");  // missing keys keep their defaults
}

TEST(SerializationExtensionsTest, DefaultsAndErrors) {
    Stats fallback;
    fallback.level = 99;
    EXPECT_EQ(SerializationExtensions::FromJson<Stats>("", fallback).level, 99);
    EXPECT_EQ(SerializationExtensions::FromJson<Stats>("null", fallback).level, 99);
    EXPECT_EQ(SerializationExtensions::FromJson<Stats>(R"({"level": 5})", fallback).level, 5);
    // Without a fallback, null yields a default-built Stats, whose level is 1.
    EXPECT_EQ(SerializationExtensions::FromJson<Stats>("null").level, 1);

    EXPECT_THROW(SerializationExtensions::FromJson<Stats>("{level"), engine::ArgumentError);
    EXPECT_THROW(SerializationExtensions::FromJson<Stats>(""), engine::ArgumentError);
    // A fallback does not cover up bad data: a string where an int belongs still throws.
    EXPECT_THROW(SerializationExtensions::FromJson<Stats>(R"({"level": "high"})", fallback), engine::ArgumentError);
}

}  // namespace
}  // namespace lawn
