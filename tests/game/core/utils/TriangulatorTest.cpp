/*
 * Checks the splitting of simple polygons into triangles by ear clipping, together with the two
 * geometric tests for convex corners and points in a triangle. Results are judged by the number of
 * indices and the area they cover, not by their exact order, so a different but valid choice of
 * ears still passes.
 */
#include "game/core/utils/Triangulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/core/utils/GeometryExtensions.h"

namespace lawn {
namespace {

using engine::Vector2;

float TrianglesArea(const std::vector<Vector2>& points, const std::vector<int>& indices) {
    float area = 0.0f;
    // Comparing i + 2 with the size avoids subtracting from an unsigned number, which would wrap
    // round for an empty list.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector2 corners[] = {points[static_cast<std::size_t>(indices[i])],
                                   points[static_cast<std::size_t>(indices[i + 1])],
                                   points[static_cast<std::size_t>(indices[i + 2])]};
        area += GeometryExtensions::CalculatePolygonArea(corners);
    }
    return area;
}

TEST(TriangulatorTest, ClipsEarsOfClockwisePolygons) {
    const std::vector<Vector2> square{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    std::vector<int> indices = Triangulator::Triangulate(square);
    // A polygon with n corners yields n - 2 triangles: 2 * 3 = 6 indices here, and 4 * 3 = 12 for
    // the six corners below.
    ASSERT_EQ(indices.size(), 6u);
    EXPECT_FLOAT_EQ(TrianglesArea(square, indices), 1.0f);

    // An L shape: the reflex corner at (1, 1) must not be clipped across.
    const std::vector<Vector2> shape{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    indices = Triangulator::Triangulate(shape);
    ASSERT_EQ(indices.size(), 12u);
    // The L is a 2 by 2 square without one unit square, so 4 - 1 = 3. A triangle across the notch
    // would change the sum.
    EXPECT_FLOAT_EQ(TrianglesArea(shape, indices), 3.0f);
    for (int index : indices) EXPECT_TRUE(index >= 0 && index < 6);
}

TEST(TriangulatorTest, CounterClockwiseOrTooFewPointsGiveNothing) {
    // The same unit square as above with its corners in the opposite order.
    EXPECT_TRUE(Triangulator::Triangulate(std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}).empty());
    EXPECT_TRUE(Triangulator::Triangulate(std::vector<Vector2>{{0, 0}, {0, 1}}).empty());
    EXPECT_TRUE(Triangulator::Triangulate({}).empty());
}

TEST(TriangulatorTest, ConvexCornersAndTriangleInterior) {
    EXPECT_TRUE(Triangulator::IsConvex({0, 0}, {0, 1}, {1, 1}));    // turns right
    EXPECT_FALSE(Triangulator::IsConvex({0, 0}, {1, 0}, {1, 1}));   // turns left
    EXPECT_FALSE(Triangulator::IsConvex({0, 0}, {1, 0}, {2, 0}));   // straight on
    EXPECT_FALSE(Triangulator::IsConvex({0, 0}, {0, 0}, {1, 1}));   // a zero-length side

    // The long side runs along x + y = 4. Points on a side, such as (2, 0) and (2, 2), and the
    // corner (0, 0) count as outside, and the answer must not depend on the winding.
    Vector2 a(0, 0), b(4, 0), c(0, 4);
    for (auto [p, inside] : {std::pair{Vector2(1, 1), true}, std::pair{Vector2(2, 0), false},
                             std::pair{Vector2(0, 0), false}, std::pair{Vector2(2, 2), false},
                             std::pair{Vector2(3, 3), false}}) {
        EXPECT_EQ(Triangulator::PointInTriangle(p, a, b, c), inside) << p.x << "," << p.y;
        EXPECT_EQ(Triangulator::PointInTriangle(p, a, c, b), inside) << "reversed " << p.x << "," << p.y;
    }
}

}  // namespace
}  // namespace lawn
