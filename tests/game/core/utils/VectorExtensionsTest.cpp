#include "game/core/utils/VectorExtensions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lawn {
namespace {

using namespace VectorExtensions;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(VectorExtensionsTest, SnapDirectionOnXZ) {
    const float root2 = std::sqrt(2.0f);
    struct Case {
        Vector3 input;
        float step;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0.1f, 0, 1}, 90, {0, 0, std::sqrt(1.01f)}},     // near forward: forward at the same length
        {{0, 0, -2}, 45, {0, 0, -2}},                      // near backward
        {{1, 0, 1}, 90, {0, 0, root2}},                    // 45 of 90 is half a step: to the even multiple 0
        {{-1, 0, 1}, 90, {0, 0, root2}},                   // the other side turns the same way
        {{1, 0, 0}, 60, {std::sqrt(0.75f), 0, -0.5f}},     // 90 of 60 is 1.5 steps: to 2 steps, 120 degrees
    };
    for (const Case& c : cases) ExpectNear(SnapDirectionOnXZ(c.input, c.step), c.expected);
    // 84.3 degrees snaps to 90, keeping the length.
    Vector3 snapped = SnapDirectionOnXZ({2, 0, 0.2f}, 30);
    EXPECT_NEAR(snapped.Magnitude(), Vector3(2, 0, 0.2f).Magnitude(), 1e-4f);
    EXPECT_NEAR(Vector3::Angle(snapped, Vector3::Forward()), 90.0f, 1e-3f);
}

TEST(VectorExtensionsTest, SideAndConversions) {
    EXPECT_FLOAT_EQ(FindInWhichSideVectorIs({0, 0, 1}, {1, 0, 0}), 1.0f);
    EXPECT_FLOAT_EQ(FindInWhichSideVectorIs({0, 0, 1}, {-1, 0, 5}), -1.0f);
    EXPECT_TRUE(ToVector3XZ({1, 2}).Equals({1, 0, 2}));
    EXPECT_TRUE(ToVector2YZ({1, 2, 3}).Equals({2, 3}));
    EXPECT_TRUE(Invert({2, -4, 0.5f}).Equals({0.5f, -0.25f, 2}));
    EXPECT_TRUE(AddY(Vector2(1, 1), 2).Equals({1, 3}));
}

}  // namespace
}  // namespace lawn
