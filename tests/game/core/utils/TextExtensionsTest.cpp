/*
 * Pins down the exact texts the helpers make from amounts, names, colour tags and strings with
 * whitespace. Most tests walk a table of input and expected output, and print the input on failure
 * so the row can be found. Number formatting follows the current culture, which a test swaps for
 * its own scope, while snake case must not depend on the locale.
 */
#include "game/core/utils/TextExtensions.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <locale>
#include <optional>
#include <string>

#include "engine/text/Culture.h"

namespace lawn {
namespace {

using namespace TextExtensions;

// The separators are set by hand, so the result does not rest on which locales the machine has.
engine::Culture CommaCulture() {
    engine::Culture culture;
    culture.name = "de-DE";
    culture.decimalSeparator = ",";
    culture.groupSeparator = ".";
    return culture;
}

struct AmountCase {
    std::uint64_t value;
    const char* text;
};

TEST(TextExtensionsTest, AbbreviatesAmounts) {
    // Shortening starts at 10000. The suffix is chosen before rounding: 999999 is 999.999 thousand
    // and becomes 1000K, while 1000000 already counts as 1M.
    const AmountCase cases[] = {
        {0, "0"},
        {9999, "9999"},
        {10000, "10K"},
        {10001, "10K"},
        {12250, "12.3K"},  // a tenth that ends in 5 rounds up
        {12500, "12.5K"},
        {14450, "14.5K"},  // 14.45 is below the half in binary, but reads as 14.45
        {10250, "10.3K"},
        {100050, "100.1K"},
        {999949, "999.9K"},
        {999999, "1000K"},  // the rounding does not carry into the next suffix
        {1000000, "1M"},
        {1150000, "1.2M"},
        {1234567890, "1.2B"},
        {1000000000000000ull, "1P"},
        {std::numeric_limits<std::uint64_t>::max(), "18.4E"},
    };
    for (const AmountCase& c : cases) EXPECT_EQ(GetNumberWithAbbreviation(c.value), c.text) << c.value;
}

TEST(TextExtensionsTest, AbbreviationUsesTheCurrentCulture) {
    engine::ScopedCulture culture(CommaCulture());
    // The type is spelled out because a plain int converts equally well to std::uint64_t and to
    // float, which leaves the overload open.
    EXPECT_EQ(GetNumberWithAbbreviation(std::uint64_t{12250}), "12,3K");
    EXPECT_EQ(GetNumberWithAbbreviation(std::uint64_t{1000000}), "1M");
    EXPECT_EQ(GetNumberWithAbbreviation(12500.0f), "12,5K");
}

TEST(TextExtensionsTest, AbbreviatesSingles) {
    // 9999.6 is tested against the limit before rounding, so it reads 10000 with no suffix. 1e22
    // divided by 1e18 leaves 10000 for the last suffix.
    const std::pair<float, const char*> cases[] = {
        {9999.6f, "10000"},  // nearest whole number below 10000
        {1234.5f, "1235"},
        {0.4f, "0"},
        {25000.0f, "25K"},
        {12500.0f, "12.5K"},
        {1.5e6f, "1.5M"},
        {1e22f, "10000E"},  // the last suffix stops the division
        {std::numeric_limits<float>::max(), "340282300000000000000E"},  // the whole quotient, beyond 2^31
        {4.2e29f, "420000000000E"},
        {std::numeric_limits<float>::infinity(), "\u221E"},
        {-std::numeric_limits<float>::infinity(), "-\u221E"},
        {std::numeric_limits<float>::quiet_NaN(), "\u2014"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(GetNumberWithAbbreviation(value), text) << value;
}

TEST(TextExtensionsTest, SnakeCase) {
    // Each capital after the first character gets its own underscore, so "ID" splits in two;
    // digits get none.
    const std::pair<const char*, const char*> cases[] = {
        {"UpgradeBought", "upgrade_bought"},
        {"AreaId", "area_id"},
        {"ID", "i_d"},
        {"upgrade", "upgrade"},
        {"levelUp2Done", "level_up2_done"},
        {"", ""},
    };
    for (auto [input, expected] : cases) EXPECT_EQ(ToSnakeCase(input), expected) << input;
}

// Under a Turkish locale a locale-aware lower-casing turns "I" into a dotless i; analytics names
// must not change with the device language.
TEST(TextExtensionsTest, SnakeCaseIgnoresTheDeviceLocale) {
    std::locale previousGlobal;
    // Copied into a string, because later setlocale calls may overwrite the buffer it returns.
    std::string previousC = std::setlocale(LC_ALL, nullptr);
    // Stays empty when the machine has none of these locales; the checks then run under the locale
    // already set.
    std::optional<std::locale> turkish;
    for (const char* name : {"tr_TR.UTF-8", "tr_TR.utf8", "tr_TR"}) {
        try {
            turkish.emplace(name);
            break;
        } catch (const std::runtime_error&) {
        }
    }
    if (turkish) {
        std::locale::global(*turkish);
        std::setlocale(LC_ALL, turkish->name().c_str());
    }
    EXPECT_EQ(ToSnakeCase("AreaId"), "area_id");
    EXPECT_EQ(ToSnakeCase("Ids"), "ids");
    EXPECT_EQ(ToSnakeCase("IdIİ"), "id_i\xC4\xB0");  // non-ASCII bytes pass through untouched
    // Reached even when a check fails, since EXPECT does not leave the test; an ASSERT above would
    // leak the Turkish locale.
    std::locale::global(previousGlobal);
    std::setlocale(LC_ALL, previousC.c_str());
}

TEST(TextExtensionsTest, RoundToOneDigit) {
    const std::pair<float, const char*> cases[] = {
        {3.0f, "3"}, {-2.0f, "-2"}, {0.1f, "0.1"}, {1.26f, "1.3"}, {2.5f, "2.5"}, {0.0f, "0"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(RoundToOneDigit(value), text) << value;
    engine::ScopedCulture culture(CommaCulture());
    EXPECT_EQ(RoundToOneDigit(2.5f), "2,5");
}

TEST(TextExtensionsTest, ReplacesNamedColorTagsOnly) {
    const engine::Color green(0.0f, 1.0f, 0.0f, 1.0f);
    // Hex colours and closing tags stay, quotes around a name go, and a tag without a closing one
    // is replaced too.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>Hi</color>", "<color=#00FF00>Hi</color>"},
        {"<color=#FF0000>Hi</color>", "<color=#FF0000>Hi</color>"},
        {"<color=\"yellow\">a</color> <color=blue>b</color>", "<color=#00FF00>a</color> <color=#00FF00>b</color>"},
        {"<color=#123>x</color><color=cyan>y", "<color=#123>x</color><color=#00FF00>y"},
        {"<b>bold</b> </color>", "<b>bold</b> </color>"},
        {"no tags", "no tags"},
    };
    for (auto [text, expected] : cases) EXPECT_EQ(ReplaceColorTagsWithColor(text, green), expected) << text;
    // 0.5 x 255 = 127.5 rounds up to 128, which is 80 in hex.
    EXPECT_EQ(ReplaceColorTagsWithColor("<color=white>", engine::Color(1.0f, 0.5f, 0.0f)), "<color=#FF8000>");
}

TEST(TextExtensionsTest, RemovesWhitespace) {
    // The literals below are split after some escapes because a hex escape takes every hex digit
    // that follows: "\xA0b" would read the b as part of the number.
    const std::pair<const char*, const char*> cases[] = {
        {" a b\t\nc \r\v\f", "abc"},
        {"a\xC2\xA0" "b\xE3\x80\x80" "c\xE2\x80\xA8", "abc"},  // no-break, ideographic, line separator
        {"\xC3\xA9 x", "\xC3\xA9x"},                          // other multi-byte characters stay
        {"", ""},
    };
    for (auto [input, expected] : cases) EXPECT_EQ(RemoveWhitespace(input), expected) << input;
}

}  // namespace
}  // namespace lawn
