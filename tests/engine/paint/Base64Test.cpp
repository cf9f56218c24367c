/*
 * Checks that Base64Encode and Base64Decode undo each other for known strings and for the 256 byte
 * values, and that malformed text decodes to no value.
 */
#include "engine/paint/Base64.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64Test, KnownValuesRoundTrip) {
    struct Case {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64Encode(Bytes(c.plain)), c.encoded);
        auto decoded = Base64Decode(c.encoded);
        ASSERT_TRUE(decoded.has_value()) << c.encoded;
        EXPECT_EQ(*decoded, Bytes(c.plain));
    }
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
}

TEST(Base64Test, MalformedTextIsRefused) {
    // The list covers missing, misplaced and repeated padding, text after the padding, and
    // characters outside the alphabet such as a space or a newline.
    for (const char* bad : {"Zg=", "Zg", "Z===", "=Zg=", "Zg==Zg==", "Zm9v!", "Zm 9v", "Zm9\n", "Zm=v"})
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
}

}  // namespace
}  // namespace engine::testing
