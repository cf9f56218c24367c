/*
 * Checks number and text formatting through Format, FormatIn and ToString. Custom patterns such as
 * "0.#" round a decimal text of the value with halves away from zero, while standard formats such
 * as "F2" round the exact binary value with halves to even, so the same number can give different
 * digits. Separators come from the current culture, which ScopedCulture replaces until its scope
 * ends. Malformed patterns throw FormatError.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/text/NumberFormat.h"

namespace engine {
namespace {

// Swaps the usual two separators, so output that ignored the culture would show up at once.
Culture CommaCulture() {
    Culture c;
    c.name = "de";
    c.decimalSeparator = ",";
    c.groupSeparator = ".";
    return c;
}

// Rounding takes two steps: first to 15 significant digits, then to the digits of the pattern.
// 1.005 is stored slightly below its written value, but at 15 digits it is 1.005 again, so "0.##"
// gives 1.01. Rounding the stored value directly would give 1.
TEST(Format, CustomFormatRoundsDigitsThenHalfAwayFromZero) {
    struct Row {
        double value;
        const char* format;
        const char* expected;
    };
    const Row rows[] = {
        {12250 / 1000.0, "{0:0.#}", "12.3"},
        {14.45, "{0:0.#}", "14.5"},  // binary 14.4499999... is 14.45 at 15 digits
        {10.25, "{0:0.#}", "10.3"},
        {100.05, "{0:0.#}", "100.1"},
        {1.15, "{0:0.#}", "1.2"},
        {12.0, "{0:0.#}", "12"},
        {999.95, "{0:0.#}", "1000"},
        {0.04, "{0:0.#}", "0"},
        {0.05, "{0:0.#}", "0.1"},
        {1.005, "{0:0.##}", "1.01"},
        {18.446744073709553, "{0:0.#}", "18.4"},
        {2.5, "{0:0}", "3"},
        {-2.5, "{0:0}", "-3"},
        {-0.01, "{0:0.#}", "-0"},  // floating values keep their sign
        {-0.0, "{0:0.#}", "-0"},
        {0.5, "{0:#.##}", ".5"},
        {1234567.891, "{0:#,0.00}", "1,234,567.89"},
        {1234567.0, "{0:0,}", "1235"},  // trailing comma divides by 1000
        {0.256, "{0:0.0%}", "25.6%"},
        {-5.0, "{0:0;(0)}", "(5)"},
        {0.0, "{0:0;(0);zero}", "zero"},
        {-0.2, "{0:0;(0);zero}", "zero"},  // rounds to zero: the zero section
        {3.0, "{0:'#'0}", "#3"},
    };
    for (const Row& row : rows) EXPECT_EQ(Format(row.format, row.value), row.expected) << row.format << " " << row.value;
}

// Same two steps as for doubles, but the first one stops at a float's 7 digits.
TEST(Format, FloatsRoundAtSevenDigitsFirst) {
    EXPECT_EQ(Format("{0:0}", 2.5f), "3");
    EXPECT_EQ(Format("{0:0}", 9999.6f), "10000");
    EXPECT_EQ(Format("{0:0.#}", 12.25f), "12.3");
    EXPECT_EQ(Format("{0:0.#}", 0.15f), "0.2");  // 0.150000006 -> 0.15 at 7 digits
    EXPECT_EQ(Format("{0:0.#}", 25.0f), "25");
}

// Doubles stay in plain digits at 1e16 and switch to an exponent at 1e17; floats have already
// switched at 1e10. On the small side, 0.0001 is plain and 0.00001 is not.
TEST(Format, DefaultNumberTextIsShortestRoundTrip) {
    struct Row {
        double value;
        const char* expected;
    };
    const Row doubles[] = {
        {0.1, "0.1"}, {12.5, "12.5"}, {1e20, "1E+20"}, {1e16, "10000000000000000"}, {1e17, "1E+17"},
        {0.0001, "0.0001"}, {0.00001, "1E-05"}, {-60.0, "-60"}, {0.0, "0"}, {-0.0, "-0"},
        {1.0 / 3.0, "0.3333333333333333"}, {123456789012.0, "123456789012"}, {2.0, "2"}, {1.5, "1.5"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
    };
    for (const Row& row : doubles) EXPECT_EQ(Format("{0}", row.value), row.expected) << row.expected;
    EXPECT_EQ(Format("{0}", 2.5f), "2.5");
    EXPECT_EQ(Format("{0}", 0.1f), "0.1");
    EXPECT_EQ(Format("{0}", 16777216.0f), "16777216");
    EXPECT_EQ(Format("{0}", 1e10f), "1E+10");
    EXPECT_EQ(Format("{0}", std::nan("")), "NaN");
    EXPECT_EQ(Format("{0}", -std::numeric_limits<double>::infinity()), "-Infinity");
}

// 2.5 is an exact tie and goes to the even 2, where the custom pattern "0" gives 3. 1.35 is stored
// just above the tie, so it goes up to 1.4.
TEST(Format, StandardFormatsRoundTheExactValueHalfToEven) {
    struct Row {
        double value;
        const char* format;
        const char* expected;
    };
    const Row rows[] = {
        {2.5, "F0", "2"},        {3.5, "F0", "4"},          {0.125, "F2", "0.12"},       {1.25, "F1", "1.2"},
        {1.35, "F1", "1.4"},  // 1.350000000000000088...
        {-0.0, "F1", "-0.0"},    {1234.5, "N1", "1,234.5"}, {-1234567.0, "N0", "-1,234,567"}, {12345.678, "G3", "1.23E+04"},
        {0.000123, "G2", "0.00012"}, {1234.5678, "E2", "1.23E+003"}, {1234.5678, "e3", "1.235e+003"}, {0.1, "R", "0.1"},
        {5.0, "F", "5.00"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ToString(row.value, row.format, Culture::Invariant()), row.expected) << row.format << " " << row.value;
}

TEST(Format, Integers) {
    EXPECT_EQ(Format("{0:00}", 5), "05");
    EXPECT_EQ(Format("{0:00}:{1:00}:{2:00}", 25, 1, 1), "25:01:01");
    // The zeros set a minimum width, so longer numbers are never cut.
    EXPECT_EQ(Format("{0:00}", 123), "123");
    EXPECT_EQ(Format("{0:00}", -5), "-05");
    EXPECT_EQ(Format("{0:0}", 9999), "9999");
    EXPECT_EQ(Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(Format("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(Format("{0:N0}", 1234567), "1,234,567");
    EXPECT_EQ(Format("{0:D5}", -42), "-00042");
    EXPECT_EQ(Format("{0:X}", 255), "FF");
    EXPECT_EQ(Format("{0:x8}", 255), "000000ff");
    EXPECT_EQ(Format("{0:X}", -1), "FFFFFFFF");  // an int's own width
    EXPECT_EQ(Format("{0:X}", std::int64_t{-1}), "FFFFFFFFFFFFFFFF");
    // -400 / 1000 is -0.4, which rounds to zero and loses its sign, while a double such as -0.01
    // keeps it.
    EXPECT_EQ(Format("{0:0,}", -400), "0");  // integers never print -0
    EXPECT_EQ(Format("{0:F2}", 7), "7.00");
}

TEST(Format, ItemsBracesAlignmentAndOtherKinds) {
    EXPECT_EQ(Format("{{0}} is {0}", 1), "{0} is 1");
    // Doubled braces are unescaped even when there are no arguments.
    EXPECT_EQ(Format("}}{{"), "}{");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format("{0}:{1}", "flag", true), "flag:True");
    EXPECT_EQ(Format("{0}", false), "False");
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", "ab"), "[ab   ]");
    // Padding is applied to the finished text: 1.25 becomes "1.3", and one space fills the width
    // of 4.
    EXPECT_EQ(Format("[{0,4:0.0}]", 1.25), "[ 1.3]");
    EXPECT_EQ(Format("{0:00}", "text"), "text");  // strings ignore the format
    EXPECT_EQ(Format("{0}", 'x'), "x");
    // An unsigned char is formatted as a number, while a plain char is text.
    EXPECT_EQ(Format("LEVEL {0}", static_cast<unsigned char>(7)), "LEVEL 7");
    std::string owned = "owned";
    EXPECT_EQ(Format("{0}", owned), "owned");
}

TEST(Format, MalformedFormatsThrow) {
    // "{1}" is well formed, but the loop passes a single argument, so its index is out of range.
    const char* bad[] = {"{", "}", "{0", "{a}", "{0:0", "{1}", "{0,}", "x}y", "{0:{}"};
    for (const char* f : bad) EXPECT_THROW(Format(f, 1), FormatError) << f;
    EXPECT_THROW(ToString(1.0, "Q"), FormatError);
    EXPECT_THROW(ToString(1.0, "D2"), FormatError);  // D is for integers
    EXPECT_THROW(ToString(1.0, "0.0E0"), FormatError);
}

TEST(Format, CultureSuppliesTheSeparators) {
    ScopedCulture comma(CommaCulture());
    EXPECT_EQ(Format("{0:0.#}{1}", 12.25, "K"), "12,3K");
    EXPECT_EQ(Format("{0}", 1.5), "1,5");
    EXPECT_EQ(Format("{0}", 2.5f), "2,5");
    // In the pattern "," and "." keep their fixed roles; only the output uses the culture's
    // separators.
    EXPECT_EQ(Format("{0:#,0.00}", 1234567.891), "1.234.567,89");
    EXPECT_EQ(Format("{0:N1}", 1234.5), "1.234,5");
    // A culture passed explicitly wins over the scoped one.
    EXPECT_EQ(FormatIn(Culture::Invariant(), "{0:0.#}", 12.25), "12.3");
    EXPECT_EQ(Format("{0}", 12345), "12345");  // no grouping in the default integer text
}

TEST(Format, ScopedCultureRestoresThePreviousOne) {
    {
        // The inner block ends the scope before the checks below, which need the earlier culture
        // back.
        ScopedCulture comma(CommaCulture());
        EXPECT_EQ(Culture::Current().decimalSeparator, ",");
    }
    EXPECT_EQ(Culture::Current().decimalSeparator, ".");
    EXPECT_EQ(Format("{0}", 1.5), "1.5");
}

}  // namespace
}  // namespace engine
