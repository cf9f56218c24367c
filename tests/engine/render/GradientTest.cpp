/*
 * Checks how a gradient picks a colour and an alpha at a time. The two kinds of key are separate
 * lists with their own times, so each expected value combines two lookups. Blended and fixed
 * modes, the key limit and the empty gradient are covered.
 */
#include "engine/render/Gradient.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace engine::testing {
namespace {

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f);
    EXPECT_NEAR(actual.g, expected.g, 1e-6f);
    EXPECT_NEAR(actual.b, expected.b, 1e-6f);
    EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

TEST(GradientTest, BlendInterpolatesBetweenSortedKeysAndHoldsTheEnds) {
    Gradient g;
    ExpectColor(g.Evaluate(0.3f), Color::White());
    // Given out of order: they are sorted by time.
    g.SetKeys({{Color::Blue(), 0.8f}, {Color::Red(), 0.2f}}, {{0.0f, 1.0f}, {1.0f, 0.0f}});
    ExpectColor(g.Evaluate(0.0f), Color(1, 0, 0, 1));
    // Halfway between the colour keys, (0.5 - 0.2) / 0.6 = 0.5, and halfway down the alpha ramp
    // from 1 to 0.
    ExpectColor(g.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 0.5f));
    ExpectColor(g.Evaluate(0.9f), Color(0, 0, 1, 0.1f));
    ExpectColor(g.Evaluate(7.0f), Color(0, 0, 1, 0));
}

TEST(GradientTest, FixedTakesTheFirstKeyAtOrAfterT) {
    Gradient g;
    g.mode = GradientMode::Fixed;
    g.SetKeys({{Color::Red(), 0.5f}, {Color::Blue(), 1.0f}}, {{0.25f, 0.5f}, {0.75f, 1.0f}});
    ExpectColor(g.Evaluate(0.2f), Color(1, 0, 0, 0.25f));
    // A key's own time still belongs to it; just past it, the next key takes over.
    ExpectColor(g.Evaluate(0.5f), Color(1, 0, 0, 0.25f));
    ExpectColor(g.Evaluate(0.51f), Color(0, 0, 1, 0.75f));
}

TEST(GradientTest, KeepsAtMostEightKeysOfEachKind) {
    LogCapture log;
    std::vector<GradientAlphaKey> alphas;
    for (int i = 9; i >= 0; --i) alphas.push_back({static_cast<float>(i) / 10.0f, static_cast<float>(i) / 10.0f});
    Gradient g;
    g.SetAlphaKeys(alphas);
    ASSERT_EQ(g.alphaKeys().size(), Gradient::kMaxKeys);
    EXPECT_EQ(g.alphaKeys().front().time, 0.0f);
    // Sorting comes before cutting: the keys arrive latest first, yet the eight earliest, 0 to
    // 0.7, are kept. Cutting first would have left 0.2 to 0.9.
    EXPECT_FLOAT_EQ(g.alphaKeys().back().time, 0.7f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST(GradientTest, NoKeysMeansOpaqueWhite) {
    Gradient g;
    g.SetKeys({}, {});
    ExpectColor(g.Evaluate(0.5f), Color::White());
}

}  // namespace
}  // namespace engine::testing
