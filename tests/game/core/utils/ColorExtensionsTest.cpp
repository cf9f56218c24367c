/*
 * Checks the colour helpers for tolerance matching, alpha replacement and HSV value scaling, and
 * the layer mask test, against literal inputs and results. The tests share no state, so each can
 * be run or changed on its own.
 */
#include "game/core/utils/ColorExtensions.h"

#include <gtest/gtest.h>

#include <climits>

#include "game/core/utils/LayerExtensions.h"

namespace lawn {
namespace {

using engine::Color;
using engine::Color32;

TEST(ColorExtensionsTest, MatchWithinATolerance) {
    struct Case {
        Color a, b;
        float tolerance;
        bool match;
    };
    // 1 minus 0.99f is just under 0.01f, so the first row holds. The last row needs an inclusive
    // comparison: with a tolerance of 0 a strict less-than would reject equal colours.
    const Case cases[] = {
        {{1, 0, 0, 1}, {0.99f, 0, 0, 1}, 0.01f, true},
        {{1, 0, 0, 1}, {0.99f, 0, 0, 1}, 0.005f, false},
        {{0, 0.5f, 0, 1}, {0, 0.5f, 0, 0.9f}, 0.05f, false},  // alpha counts too
        {{0.2f, 0.4f, 0.6f, 0.8f}, {0.2f, 0.4f, 0.6f, 0.8f}, 0.0f, true},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorExtensions::AreColorsMatch(c.a, c.b, c.tolerance), c.match);
    EXPECT_TRUE(ColorExtensions::AreColorsMatch(Color32(255, 255, 255, 255), Color32(255, 255, 255, 255)));
    EXPECT_FALSE(ColorExtensions::AreColorsMatch(Color32(255, 255, 255, 255), Color32(255, 255, 255, 254)));
}

TEST(ColorExtensionsTest, SetAAndHsvValue) {
    EXPECT_TRUE(ColorExtensions::SetA({0.1f, 0.2f, 0.3f, 1}, 0.25f).Equals({0.1f, 0.2f, 0.3f, 0.25f}));

    Color brighter = ColorExtensions::MultiplyHSVValue({0.5f, 0.25f, 0.25f, 0.5f}, 2.0f);
    EXPECT_EQ(brighter, Color(1, 0.5f, 0.5f, 1));  // and opaque
    // The largest channel is the value: 0.5 times 4 is 2, and the others scale by the same factor,
    // 0.25 to 1.
    Color hdr = ColorExtensions::MultiplyHSVValue({0.5f, 0.25f, 0.25f, 1}, 4.0f);
    EXPECT_EQ(hdr, Color(2, 1, 1, 1));  // a value above 1 stays above 1
    EXPECT_EQ(ColorExtensions::MultiplyHSVValue({0.2f, 0.4f, 0.8f, 0}, 0.5f), Color(0.1f, 0.2f, 0.4f, 1));
}

TEST(LayerExtensionsTest, LayerBitsCountModulo32) {
    constexpr std::int32_t mask = 0b1010;
    EXPECT_TRUE(LayerExtensions::LayerMaskEqualsLayer(mask, 1));
    EXPECT_TRUE(LayerExtensions::LayerMaskEqualsLayer(mask, 3));
    EXPECT_FALSE(LayerExtensions::LayerMaskEqualsLayer(mask, 2));
    // 33 modulo 32 is 1, a set bit of the mask; 34 gives 2, a clear one.
    EXPECT_TRUE(LayerExtensions::LayerMaskEqualsLayer(mask, 33));
    EXPECT_FALSE(LayerExtensions::LayerMaskEqualsLayer(mask, 34));
    EXPECT_TRUE(LayerExtensions::LayerMaskEqualsLayer(INT_MIN, -1));  // -1 is layer 31
    EXPECT_FALSE(LayerExtensions::LayerMaskEqualsLayer(0, 0));
    EXPECT_TRUE(LayerExtensions::LayerMaskEqualsLayer(-1, 17));
}

}  // namespace
}  // namespace lawn
