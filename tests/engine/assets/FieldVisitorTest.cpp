/*
 * Checks that a single VisitFields method serves both directions: the same list of named fields
 * writes an object to JSON and reads it back. Write and Read wrap a writer and a reader around
 * AllKinds, so the tests can compare values after a round trip, inspect the JSON itself, or feed
 * in partial and wrong data. Reading starts from a default-constructed object and changes the
 * fields whose keys are present; a value of the wrong kind raises a FieldError that names the
 * object and the field.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "AssetTestSupport.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/types/FieldVisitor.h"

namespace engine::testing {
namespace {

using nlohmann::json;

enum class Tier : std::int32_t { None = 0, Tier1 = 1, Tier6 = 6 };
// B lies above 127, so treating the underlying type as signed would break it. The value 300 used
// further down exceeds the limit of 255.
enum class Small : std::uint8_t { A = 0, B = 200 };

// The defaults are neither zero nor empty, so a test can tell a field that was kept from one that
// was cleared.
struct Inner {
    float speed = 2.0f;
    std::string label = "inner";
    void VisitFields(FieldVisitor& v) {
        v.Field("speed", speed);
        v.Field("label", label);
    }
};

// The plain numbers start at distinct non-zero values, so a skipped key or two mixed-up fields
// would show in the checks.
struct AllKinds {
    bool flag = false;
    std::int32_t i32 = 7;
    std::uint32_t u32 = 8;
    std::int64_t i64 = 9;
    std::uint64_t u64 = 10;
    float f = 0.25f;
    double d = 0.125;
    std::string text = "default";
    Tier tier = Tier::None;
    Small small = Small::A;
    Vector2 v2;
    Vector2Int v2i;
    Vector3 v3;
    Vector4 v4;
    Quaternion q;
    Color color;
    Color32 color32;
    Rect rect;
    AssetReference asset;
    std::vector<std::int32_t> ints;
    // std::vector<bool> packs its elements and gives out proxies, so an element cannot be bound to
    // a bool reference like those of other vectors.
    std::vector<bool> bools;
    std::vector<Inner> inners;
    std::vector<std::vector<float>> nested;
    Inner inner;

    void VisitFields(FieldVisitor& v) {
        v.Field("flag", flag);
        v.Field("i32", i32);
        v.Field("u32", u32);
        v.Field("i64", i64);
        v.Field("u64", u64);
        v.Field("f", f);
        v.Field("d", d);
        v.Field("text", text);
        v.Field("tier", tier);
        v.Field("small", small);
        v.Field("v2", v2);
        v.Field("v2i", v2i);
        v.Field("v3", v3);
        v.Field("v4", v4);
        v.Field("q", q);
        v.Field("color", color);
        v.Field("color32", color32);
        v.Field("rect", rect);
        v.Field("asset", asset);
        v.Field("ints", ints);
        v.Field("bools", bools);
        v.Field("inners", inners);
        v.Field("nested", nested);
        v.Field("inner", inner);
    }
};

json Write(AllKinds& value) {
    json out;
    auto writer = FieldVisitor::Writer(out, "test");
    value.VisitFields(writer);
    return out;
}

AllKinds Read(const json& data) {
    AllKinds value;
    // This text identifies the object in error messages, and the test of wrong values looks for it
    // there.
    auto reader = FieldVisitor::Reader(data, "asset 'configs/test'");
    value.VisitFields(reader);
    return value;
}

// Compares the stored bytes, since == would accept 0.0 for -0.0 and reject a NaN compared with
// itself.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(FieldVisitorTest, EveryKindSurvivesATextRoundTrip) {
    AllKinds original;
    original.flag = true;
    original.i32 = std::numeric_limits<std::int32_t>::min();
    original.u32 = std::numeric_limits<std::uint32_t>::max();
    original.i64 = std::numeric_limits<std::int64_t>::min();
    // A double holds integers exactly up to 2^53, so this value would come back changed if the
    // 64-bit kinds passed through one.
    original.u64 = std::numeric_limits<std::uint64_t>::max();
    original.f = 0.1f;  // not exact in binary: must come back bit for bit
    original.d = 1.0 / 3.0;
    // Covers characters that JSON must escape and a two-byte UTF-8 letter.
    original.text = "Grass \"quoted\" \xC3\xA9";
    original.tier = Tier::Tier6;
    original.small = Small::B;
    original.v2 = {1.5f, -2.25f};
    original.v2i = {-3, 4};
    // 1e-38 is below the smallest normal float, about 1.18e-38, so this also checks that subnormal
    // values are not flushed to zero.
    original.v3 = {0.3f, 1e-38f, -7.0f};
    original.v4 = {1, 2, 3, 4};
    original.q = {0.0f, 0.70710677f, 0.0f, 0.70710677f};
    original.color = {0.2f, 0.4f, 0.6f, 1.0f};
    original.color32 = Color32(255, 0, 128, 7);
    original.rect = {10, 20, 30.5f, 40};
    original.asset = AssetReference("templates/Worker");
    original.ints = {1, -2, 3};
    original.bools = {true, false, true};
    original.inners = {Inner{5.0f, "a"}, Inner{6.0f, "b"}};
    // The empty list in the middle must survive as an empty list and not vanish or shift its
    // neighbours.
    original.nested = {{1.0f}, {}, {2.0f, 3.0f}};
    original.inner = Inner{9.5f, "deep"};

    // Goes through dump and parse so that the text form is tested as well; handing over the json
    // object directly would hide digits lost in printing.
    AllKinds copy = Read(json::parse(Write(original).dump()));

    EXPECT_TRUE(copy.flag);
    EXPECT_EQ(copy.i32, original.i32);
    EXPECT_EQ(copy.u32, original.u32);
    EXPECT_EQ(copy.i64, original.i64);
    EXPECT_EQ(copy.u64, original.u64);
    EXPECT_TRUE(SameBits(copy.f, original.f));
    EXPECT_TRUE(SameBits(copy.d, original.d));
    EXPECT_EQ(copy.text, original.text);
    EXPECT_EQ(copy.tier, Tier::Tier6);
    EXPECT_EQ(copy.small, Small::B);
    EXPECT_TRUE(copy.v2.Equals(original.v2));
    EXPECT_EQ(copy.v2i, original.v2i);
    EXPECT_TRUE(SameBits(copy.v3.y, original.v3.y));
    EXPECT_EQ(copy.v3.x, original.v3.x);
    EXPECT_EQ(copy.v4.w, 4.0f);
    EXPECT_EQ(copy.q.y, original.q.y);
    EXPECT_EQ(copy.q.w, original.q.w);
    EXPECT_EQ(copy.color.g, original.color.g);
    EXPECT_EQ(copy.color32.b, 128);
    EXPECT_EQ(copy.color32.a, 7);
    EXPECT_EQ(copy.rect, original.rect);
    EXPECT_EQ(copy.asset, original.asset);
    EXPECT_EQ(copy.ints, original.ints);
    EXPECT_EQ(copy.bools, original.bools);
    ASSERT_EQ(copy.inners.size(), 2u);
    EXPECT_EQ(copy.inners[1].speed, 6.0f);
    EXPECT_EQ(copy.inners[1].label, "b");
    EXPECT_EQ(copy.nested, original.nested);
    EXPECT_EQ(copy.inner.label, "deep");
}

TEST(FieldVisitorTest, DataFormatOfTheCompoundKinds) {
    AllKinds value;
    value.v3 = {1, 2, 3};
    value.tier = Tier::Tier1;
    value.asset = AssetReference("sprites/icon.png");
    json out = Write(value);
    EXPECT_EQ(out["v3"], json::parse("[1.0, 2.0, 3.0]"));
    EXPECT_EQ(out["tier"], 1);
    EXPECT_EQ(out["asset"], json::parse(R"({"$asset": "sprites/icon.png"})"));
    EXPECT_EQ(out["inner"], json::parse(R"({"speed": 2.0, "label": "inner"})"));
    AllKinds empty;
    // An empty reference is written as a plain null and not as an object with an empty id.
    EXPECT_TRUE(Write(empty)["asset"].is_null());
}

TEST(FieldVisitorTest, NonFiniteRealsAreWrittenAsStringsAndReadBack) {
    AllKinds value;
    value.f = std::numeric_limits<float>::quiet_NaN();
    value.d = -std::numeric_limits<double>::infinity();
    value.v2 = {std::numeric_limits<float>::infinity(), 0.0f};
    json out = Write(value);
    // JSON has no literals for these values, and the library would dump a non-finite number as
    // null, losing it. They are therefore stored as strings.
    EXPECT_EQ(out["f"], "NaN");
    EXPECT_EQ(out["d"], "-Infinity");
    EXPECT_EQ(out["v2"][0], "Infinity");

    AllKinds copy = Read(json::parse(out.dump()));
    EXPECT_TRUE(std::isnan(copy.f));
    // isinf is true for both signs, so the sign is checked separately.
    EXPECT_TRUE(std::isinf(copy.d) && copy.d < 0);
    EXPECT_TRUE(std::isinf(copy.v2.x) && copy.v2.x > 0);
}

TEST(FieldVisitorTest, MissingKeysKeepConstructorValues) {
    // Keys may be missing at any depth: inner has a label but no speed, and the empty object in
    // inners still creates one element, made up of defaults.
    AllKinds value = Read(json::parse(R"({"i32": 42, "inner": {"label": "x"}, "inners": [{}]})"));
    EXPECT_EQ(value.i32, 42);
    EXPECT_EQ(value.u32, 8u);
    EXPECT_EQ(value.text, "default");
    EXPECT_EQ(value.inner.label, "x");
    EXPECT_EQ(value.inner.speed, 2.0f);
    ASSERT_EQ(value.inners.size(), 1u);
    EXPECT_EQ(value.inners[0].label, "inner");
    // The default quaternion is the identity, so w stays 1 and does not become 0.
    EXPECT_EQ(value.q.w, 1.0f);
}

TEST(FieldVisitorTest, WrongValuesNameTheObjectAndTheField) {
    struct Case {
        const char* data;
        const char* path;
        const char* problem;
    };
    // Range and kind are separate problems. 3000000000 is a valid integer but exceeds the int32
    // maximum of 2147483647, and 1e39 exceeds the largest float, about 3.4e38. The spelling of
    // special reals matters too: "nan" is refused where "NaN" is accepted. Paths lead through
    // lists and nested objects, as in inners[1].speed.
    const Case cases[] = {
        {R"({"i32": "3"})", "field 'i32'", "expected an integer"},
        {R"({"i32": 1.5})", "field 'i32'", "expected an integer"},
        {R"({"i32": 3000000000})", "field 'i32'", "out of range"},
        {R"({"u64": -1})", "field 'u64'", "out of range"},
        {R"({"small": 300})", "field 'small'", "out of range"},
        {R"({"flag": 1})", "field 'flag'", "expected a boolean"},
        {R"({"f": "nan"})", "field 'f'", "\"nan\""},
        {R"({"f": 1e39})", "field 'f'", "out of range"},
        {R"({"text": null})", "field 'text'", "expected a string"},
        {R"({"v3": [1, 2]})", "field 'v3'", "array of 3"},
        {R"({"color32": [0, 0, 256, 0]})", "field 'color32'", "out of range"},
        {R"({"ints": [1, "two"]})", "field 'ints[1]'", "expected an integer"},
        {R"({"inners": [{}, {"speed": true}]})", "field 'inners[1].speed'", "expected a number"},
        {R"({"inner": 5})", "field 'inner'", "expected an object"},
        {R"({"asset": "templates/x"})", "field 'asset'", "asset reference"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        try {
            Read(json::parse(c.data));
            // Reached when no exception came; the failure is recorded and the remaining cases
            // still run.
            ADD_FAILURE() << "no error";
        } catch (const FieldError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("asset 'configs/test'"), std::string::npos) << message;
            EXPECT_NE(message.find(c.path), std::string::npos) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
}

TEST(FieldVisitorTest, ListDictionaryRebuildsAfterReadingAndFlattensBeforeWriting) {
    struct Holder {
        ListDictionary names;
        void VisitFields(FieldVisitor& v) { v.Field("names", names); }
    };
    Holder holder;
    // Pairs are taken up to the shorter list, here three. Key 1 first gets "a", key 2 gets "b",
    // then the second key 1 overwrites "a" with "c"; key 4 has no value and is dropped.
    json data = json::parse(R"({"names": {"keyData": [1, 2, 1, 4], "valueData": ["a", "b", "c"]}})");
    auto reader = FieldVisitor::Reader(data, "t");
    holder.VisitFields(reader);
    EXPECT_EQ(holder.names.entries, (std::map<std::int32_t, std::string>{{1, "c"}, {2, "b"}}));

    // The two lists still hold the data read above, so they must be cleared and refilled before
    // writing. The map is ordered by key, so 3 comes out before 5 whatever the order here.
    holder.names.entries = {{5, "x"}, {3, "y"}};
    json out;
    auto writer = FieldVisitor::Writer(out, "t");
    holder.VisitFields(writer);
    EXPECT_EQ(out["names"]["keyData"], json::parse("[3, 5]"));
    EXPECT_EQ(out["names"]["valueData"], json::parse(R"(["y", "x"])"));
}

TEST(FieldVisitorTest, ReferencesNeedATable) {
    RegisterTestTypes();
    Linker linker;
    try {
        // A "$ref" points to another object by id. This reader was given no table to look ids up
        // in, so the field must fail with an error and not stay silently empty.
        json data = json::parse(R"({"object": {"$ref": "a"}})");
        auto reader = FieldVisitor::Reader(data, "asset 'x'");
        linker.VisitFields(reader);
        FAIL() << "no error";
    } catch (const FieldError& error) {
        EXPECT_NE(std::string(error.what()).find("field 'object'"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace engine::testing
