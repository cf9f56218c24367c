/*
 * Checks the name tables that the ENGINE_ENUM_NAMES macros attach to enums, and the ASCII case
 * helpers. The sample enums cover gaps, duplicate values, a narrow underlying type, negative
 * values and nesting in a class. ToString and Format turn values into text, TryParse and Parse
 * turn text back into values, and a value without a name travels as its decimal number in both
 * directions.
 */
#include "engine/text/EnumNames.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/text/Ascii.h"
#include "engine/text/Format.h"

namespace sample {

// The gap between 2 and 6 gives the tests values such as 3 and 4 that have no name.
enum class Tier { None = 0, Tier1 = 1, Tier2 = 2, Tier6 = 6 };
ENGINE_ENUM_NAMES(Tier, None, Tier1, Tier2, Tier6)

// Declaration order differs from value order, and one value has two names.
enum class Mixed : std::uint8_t { Zed = 9, Alpha = 1, Again = 1 };
ENGINE_ENUM_NAMES(Mixed, Zed, Alpha, Again)

enum Plain { PlainA = -3, PlainB = 4 };
ENGINE_ENUM_NAMES(Plain, PlainA, PlainB)

enum class Unnamed { X = 5 };

struct Holder {
    enum class Inner { Left, Right };
    ENGINE_ENUM_NAMES_IN_CLASS(Inner, Left, Right)
};

}  // namespace sample

namespace engine {
namespace {

using sample::Mixed;
using sample::Tier;

TEST(EnumNames, ToStringGivesNameOrDecimalValue) {
    EXPECT_EQ(ToString(Tier::Tier2), "Tier2");
    EXPECT_EQ(ToString(static_cast<Tier>(3)), "3");
    EXPECT_EQ(ToString(static_cast<Tier>(-1)), "-1");
    EXPECT_EQ(ToString(Mixed::Again), "Alpha");  // first name declared for the value
    // The underlying type is uint8, yet the text is the number and not a character.
    EXPECT_EQ(ToString(static_cast<Mixed>(200)), "200");
    EXPECT_EQ(ToString(sample::PlainA), "PlainA");
    EXPECT_EQ(ToString(sample::Holder::Inner::Right), "Right");
    // Unnamed has no name table, so Format falls back to its number.
    EXPECT_EQ(Format("{0}/{1}/{2}", Tier::Tier6, static_cast<Tier>(4), sample::Unnamed::X), "Tier6/4/5");
}

TEST(EnumNames, MembersInDeclarationOrder) {
    constexpr auto values = EnumValues<Mixed>();
    // Members are counted by name, so Alpha and Again both count although they share a value. The
    // static_assert also proves that the table is usable at compile time.
    static_assert(values.size() == 3);
    EXPECT_EQ(values[0], Mixed::Zed);
    EXPECT_EQ(values[1], Mixed::Alpha);
    auto members = EnumMembers<Tier>();
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members[3].name, "Tier6");
    EXPECT_EQ(members[3].value, Tier::Tier6);
    static_assert(IsDefined(Tier::Tier1));
    static_assert(!IsDefined(static_cast<Tier>(3)));
}

TEST(EnumNames, ParseNamesAndValues) {
    // The value column is compared only when ok is true; in failing rows it is a filler.
    struct Row {
        const char* text;
        bool ignoreCase;
        bool ok;
        Tier value;
    };
    const Row rows[] = {
        {"Tier1", false, true, Tier::Tier1},
        {"  Tier6 ", false, true, Tier::Tier6},
        {"tier1", false, false, Tier::None},
        {"tier1", true, true, Tier::Tier1},
        {"TIER2", true, true, Tier::Tier2},
        {"2", false, true, Tier::Tier2},
        {"17", false, true, static_cast<Tier>(17)},  // values need not be members
        {"-4", false, true, static_cast<Tier>(-4)},
        {"+6", false, true, Tier::Tier6},
        {"Tier", false, false, Tier::None},
        {"", false, false, Tier::None},
        {"1x", false, false, Tier::None},
        {"99999999999", false, false, Tier::None},  // out of int range
    };
    for (const Row& row : rows) {
        Tier parsed = Tier::None;
        EXPECT_EQ(TryParse(row.text, parsed, row.ignoreCase), row.ok) << row.text;
        if (row.ok) {
            EXPECT_EQ(parsed, row.value) << row.text;
        }
    }
    Mixed m{};
    // The range follows the underlying type: 255 is the largest value that fits, and negative
    // numbers do not fit at all.
    EXPECT_FALSE(TryParse("256", m));  // past uint8
    EXPECT_FALSE(TryParse("-1", m));
    EXPECT_EQ(Parse<Tier>("Tier2"), Tier::Tier2);
    EXPECT_THROW(Parse<Tier>("Nope"), ArgumentError);
}

TEST(Ascii, CaseMappingIgnoresLocaleAndNonAscii) {
    EXPECT_EQ(AsciiToLower("AreaId"), "areaid");
    EXPECT_EQ(AsciiToUpper("id-9"), "ID-9");
    EXPECT_EQ(AsciiToLower("\xC3\x84X"), "\xC3\x84x");  // UTF-8 bytes pass through
    EXPECT_TRUE(AsciiEqualsIgnoreCase("LawnCity", "lAWNcITY"));
    EXPECT_FALSE(AsciiEqualsIgnoreCase("abc", "abd"));
    EXPECT_TRUE(IsAsciiUpper('Z'));
    // Where char is signed this byte is negative, and it must still not count as a letter.
    EXPECT_FALSE(IsAsciiUpper('\xC3'));
}

}  // namespace
}  // namespace engine
