/*
 * Checks the maths helpers on hand-worked values: normalising and remapping, integer summation,
 * curves and angles, rounding and snapping, weighted averages, and clamping to a box. Tables of
 * cases are used where several edges matter. The last test alone builds an engine, since its clamp
 * needs a transform to convert a world point into local space.
 */
#include "game/core/utils/MathExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace lawn {
namespace {

using namespace MathExtensions;

TEST(MathExtensionsTest, NormalisingAndRemapping) {
    // The tolerance is inclusive: a difference of exactly 0.5 passes.
    EXPECT_TRUE(Approximately(1.0f, 1.5f, 0.5f));
    EXPECT_FALSE(Approximately(1.0f, 1.5f, 0.49f));

    EXPECT_FLOAT_EQ(Normalize(5.0f, 0.0f, 10.0f), 0.5f);
    EXPECT_FLOAT_EQ(Normalize(15.0f, 0.0f, 10.0f), 1.5f);  // unclamped
    EXPECT_FLOAT_EQ(Normalize(15.0f, 0.0f, 10.0f, false, true), 1.0f);
    EXPECT_FLOAT_EQ(Normalize(2.5f, 0.0f, 10.0f, true, false), 0.75f);
    // The raw value is -0.5; limiting it to 0 and inverting gives 1.
    EXPECT_FLOAT_EQ(Normalize(-5.0f, 0.0f, 10.0f, true, true), 1.0f);
    EXPECT_FLOAT_EQ(Denormalize(0.25f, 10.0f, 2.0f), 4.0f);  // max before min

    // An empty range gives 0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(InverseLerp01(7.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(InverseLerp01(-7.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(InverseLerp01(5.0f, 0.0f, 10.0f), 0.5f);
    EXPECT_FLOAT_EQ(InverseLerp01(20.0f, 0.0f, 10.0f), 1.0f);
    EXPECT_FLOAT_EQ(InverseLerp01(-1.0f, 0.0f, 10.0f), 0.0f);
    // Reversed ends work too: (5 - 10) / (0 - 10) is 0.5.
    EXPECT_FLOAT_EQ(InverseLerp01(std::uint64_t{5}, 10.0f, 0.0f), 0.5f);

    EXPECT_FLOAT_EQ(Remap(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
    EXPECT_FLOAT_EQ(Remap(15.0f, 0.0f, 10.0f, 100.0f, 200.0f), 250.0f);
    EXPECT_FLOAT_EQ(Remap(5, 0, 10, 0.0f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(Clamp(-1.0f, 0.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(Clamp(3.0f, 0.0f, 2.0f), 2.0f);
}

TEST(MathExtensionsTest, SummationWrapsLikeIntArithmetic) {
    EXPECT_EQ(Summation(4), 10);
    EXPECT_EQ(Summation(0), 0);
    EXPECT_EQ(Summation(-3), 3);
    EXPECT_EQ(Summation(65536), 32768);  // 65536 * 65537 wraps to 65536
}

TEST(MathExtensionsTest, CurvesAndDirections) {
    Vector2 p0(0, 0), p1(0, 1), p2(1, 1), p3(1, 0);
    EXPECT_TRUE(GetBezierPoint(p0, p1, p2, p3, 0.0f).Equals(p0));
    EXPECT_TRUE(GetBezierPoint(p0, p1, p2, p3, 1.0f).Equals(p3));
    // The weights at 0.5 are 1/8, 3/8, 3/8 and 1/8, so x is 3/8 + 1/8 and y is 3/8 + 3/8.
    EXPECT_EQ(GetBezierPoint(p0, p1, p2, p3, 0.5f), Vector2(0.5f, 0.75f));
    EXPECT_EQ(GetPerpendicular({0, 0}, {1, 0}, 1.0f), Vector2(0, 1));
    EXPECT_EQ(GetPerpendicular({0, 0}, {1, 0}, -2.0f), Vector2(0, -2));

    // One unit per quadrant, starting from -1 on the negative y axis; (-1, -1) gives 2.5, so the
    // value jumps where a turn reaches that axis again.
    const std::pair<Vector2, float> pseudo[] = {
        {{1, 0}, 0.0f}, {{0, 1}, 1.0f}, {{-1, 0}, 2.0f}, {{0, -1}, -1.0f}, {{-1, -1}, 2.5f}, {{1, 1}, 0.5f},
    };
    for (auto [position, angle] : pseudo) EXPECT_FLOAT_EQ(GetPseudoAngle(position), angle);

    EXPECT_FLOAT_EQ(GetAngle({0, 1, 0}, 0.0f), 90.0f);
    EXPECT_FLOAT_EQ(GetAngleYPlane({0, 0, 1}, 10.0f), 100.0f);
    EXPECT_FLOAT_EQ(GetAngleXPlane({0, 1, 0}, 0.0f), 90.0f);
}

TEST(MathExtensionsTest, RoundingGoesHalfToEven) {
    EXPECT_FLOAT_EQ(RoundToOne(3.0f), 1.0f);
    EXPECT_FLOAT_EQ(RoundToOne(-0.1f), -1.0f);
    EXPECT_FLOAT_EQ(RoundToOne(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(RoundToDecimalPlaces(2.5f, 0), 2.0f);
    EXPECT_FLOAT_EQ(RoundToDecimalPlaces(3.5f, 0), 4.0f);
    EXPECT_FLOAT_EQ(RoundToDecimalPlaces(3.14159f, 2), 3.14f);

    struct SnapCase {
        float value, cell, offset, expected;
    };
    // The offset shifts the grid: -0.5 with cell 2 and offset 1 is -0.75 cells, rounded to -1,
    // hence -2 + 1 = -1. Ties go to the even cell, so 7.5 with cell 5 is 1.5 cells and becomes 10.
    const SnapCase cases[] = {
        {2.5f, 1, 0, 2}, {3.5f, 1, 0, 4}, {-2.5f, 1, 0, -2}, {7, 5, 0, 5}, {7.5f, 5, 0, 10}, {1, 2, 1, 1}, {0.4f, 2, 1, 1}, {-0.5f, 2, 1, -1},
    };
    for (const SnapCase& c : cases) EXPECT_FLOAT_EQ(Snap(c.value, c.cell, c.offset), c.expected) << c.value;
    EXPECT_EQ(Snap(Vector3(2.5f, 3.5f, 0.6f), 1.0f, 0.0f), Vector3(2, 4, 1));
}

TEST(MathExtensionsTest, GetAngleCorrectWrapsIntoAFullTurn) {
    struct Case {
        Vector3 direction;
        float correction, expected;
    };
    // The +x direction reads 180 before correction. With -400 that makes -220, and adding a turn
    // gives 140; a full 360 becomes 0.
    const Case cases[] = {
        {{1, 0, 0}, 0, 180}, {{1, 0, 0}, 180, 0}, {{-1, 0, 0}, 0, 0}, {{0, -1, 0}, 0, 90}, {{1, 0, 0}, -400, 140},
    };
    for (const Case& c : cases) EXPECT_NEAR(GetAngleCorrect(c.direction, c.correction), c.expected, 1e-4f);
}

TEST(MathExtensionsTest, InverseWeightedAverages) {
    EXPECT_FLOAT_EQ(InverseWeightedAverageNormalized(std::vector<float>{0.5f, 0.5f}), 0.5f);
    EXPECT_FLOAT_EQ(InverseWeightedAverageNormalized(std::vector<float>{1.0f, 1.0f}), 0.0f);  // no weight
    // -1 is limited to 0 and weighs 1, while 0.5 weighs 0.5: (0 + 0.25) / 1.5.
    EXPECT_FLOAT_EQ(InverseWeightedAverageNormalized(std::vector<float>{-1.0f, 0.5f}), 0.25f / 1.5f);
    EXPECT_FLOAT_EQ(InverseWeightedAverageNormalized({}), 0.0f);

    EXPECT_FLOAT_EQ(InverseWeightedAverage({}), 0.0f);
    EXPECT_FLOAT_EQ(InverseWeightedAverage(std::vector<float>{0.5f, 0.5f}), 0.5f);
    EXPECT_FLOAT_EQ(InverseWeightedAverage(std::vector<float>{2.0f}), 0.0f);
    // Scaled by the range, the values are 1/3 and 1 with weights 2/3 and 0; the result stays on
    // the 0..1 scale.
    EXPECT_FLOAT_EQ(InverseWeightedAverage(std::vector<float>{1.0f, 3.0f}), 1.0f / 3.0f);  // range 0..3
}

TEST(MathExtensionsTest, ClampToWorldBoundsWorksInLocalSpace) {
    engine::Engine engine;
    engine::SceneObject* object = engine.sceneManager().GetActiveScene().CreateRoot("Clamped");
    engine::Transform& transform = object->transform();
    transform.SetPosition({10, 0, 0});
    transform.SetLocalScale({2, 2, 2});
    engine::Bounds bounds({0, 0, 0}, {8, 8, 8});
    // (30, 0, 0) is (10, 0, 0) locally; the box keeps its centre and halves its size to [-2, 2].
    EXPECT_EQ(ClampToWorldBounds({30, 0, 0}, bounds, transform), Vector3(2, 0, 0));
    // Local (-0.5, 1, 0) is already inside the box, so it comes back unclamped, and still in local
    // coordinates.
    EXPECT_EQ(ClampToWorldBounds({9, 2, 0}, bounds, transform), Vector3(-0.5f, 1, 0));
}

}  // namespace
}  // namespace lawn
