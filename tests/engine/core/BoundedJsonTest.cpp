/*
 * Checks that ParseBoundedJson reads text and CBOR alike within given limits, and refuses
 * everything else by returning an empty result and filling in a reason. The valid cases compare
 * the parsed value with its source, and the refused ones look for a fragment of the reason.
 */
#include "engine/core/BoundedJson.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The first number caps the input size, the second the nesting depth.
constexpr JsonLimits Limits{1000000, 32};

TEST(BoundedJsonTest, DocumentsWithinTheLimitsReadAsTheyAre) {
    const nlohmann::json value = {{"a", {1, 2.5, "x", nullptr, true}}, {"b", {{"c", -7}}}};
    std::string problem;
    EXPECT_EQ(ParseBoundedJson(Bytes(value.dump()), JsonFormat::Text, Limits, problem), value);
    EXPECT_EQ(ParseBoundedJson(nlohmann::json::to_cbor(value), JsonFormat::Cbor, Limits, problem), value);
    // Nests 31 arrays, one level below the limit of 32.
    std::string nested = std::string(31, '[') + std::string(31, ']');
    EXPECT_TRUE(ParseBoundedJson(Bytes(nested), JsonFormat::Text, Limits, problem)) << problem;
}

TEST(BoundedJsonTest, WhatGoesPastTheLimitsOrIsNoJsonIsRefusedWithTheReason) {
    // The deep inputs stay under the size limit, 200000 bytes for the text one, so the depth check
    // must be what refuses them. The oversized one is 2000002 bytes, nearly all spaces.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        JsonFormat format;
        const char* problem;
    } cases[] = {
        {"text nested too deep", Bytes(std::string(100000, '[') + std::string(100000, ']')), JsonFormat::Text, "nested more than 32"},
        {"CBOR nested too deep", std::vector<std::uint8_t>(100000, 0x81), JsonFormat::Cbor, "nested more than 32"},
        {"an array claiming 2^63 elements", {0x9B, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, JsonFormat::Cbor, "declares"},
        {"a map claiming 2^32 members", {0xBA, 0xFF, 0xFF, 0xFF, 0xFF}, JsonFormat::Cbor, "declares"},
        {"too large", Bytes("[" + std::string(2000000, ' ') + "]"), JsonFormat::Text, "more than the 1000000 allowed"},
        {"not JSON", Bytes("{\"a\": }"), JsonFormat::Text, "parse error"},
        {"cut short", {0x82, 0x01}, JsonFormat::Cbor, "unexpected end"},
        {"trailing bytes", {0x01, 0x02}, JsonFormat::Cbor, "expected end of input"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh for each case, so a reason left by an earlier one cannot match.
        std::string problem;
        EXPECT_FALSE(ParseBoundedJson(c.bytes, c.format, Limits, problem));
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

}  // namespace
}  // namespace engine
