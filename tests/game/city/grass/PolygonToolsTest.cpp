// The two polygon tools that nothing in the game calls yet: the area splitter and the greedy
// colour walk.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Errors.h"
#include "game/city/grass/MooreNeighborTracing.h"
#include "game/city/grass/PolygonSplitter.h"

namespace lawn {
namespace {

using engine::PathD;
using engine::Vector2;
using engine::Vector2Int;

TEST(PolygonSplitterTest, SplitsAtXIntoTheLeftAndRightParts) {
    PolygonSplitter splitter;
    PathD rectangle = splitter.ToPathD(std::vector<Vector2>{{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    auto [left, right] = splitter.SplitAtX(rectangle, 1.0);
    EXPECT_NEAR(std::fabs(engine::PolygonArea(left)), 2.0, 1e-9);
    EXPECT_NEAR(std::fabs(engine::PolygonArea(right)), 6.0, 1e-9);
    engine::RectD leftBounds = engine::PolygonBounds(left);
    EXPECT_DOUBLE_EQ(leftBounds.left, 0.0);
    EXPECT_DOUBLE_EQ(leftBounds.right, 1.0);
}

TEST(PolygonSplitterTest, FindsTheLineThatHalvesTheArea) {
    PolygonSplitter splitter;
    struct Case {
        std::vector<Vector2> polygon;
        int iterations;
        double x;
        double tolerance;
    } cases[] = {
        {{{0, 0}, {4, 0}, {4, 2}, {0, 2}}, 0, 2.0, 0.0},
        // The parts are measured on coordinates rounded to hundredths.
        {{{0, 0}, {4, 0}, {4, 2}, {0, 2}}, 20, 2.0, 0.01},
        // Right angle at (4, 0): the part left of x has area x^2 / 2 of 8.
        {{{0, 0}, {4, 0}, {4, 4}}, 20, std::sqrt(8.0), 0.01},
        // Clockwise points halve the same way.
        {{{0, 2}, {4, 2}, {4, 0}, {0, 0}}, 20, 2.0, 0.01},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(splitter.FindVerticalSplitX(splitter.ToPathD(c.polygon), c.iterations), c.x, c.tolerance)
            << c.iterations;
}

TEST(MooreNeighborTracingTest, WalksTheUnvisitedPixelsOfTheColourUntilStuck) {
    // 4 x 3; a column of red at x = 1 and a red pixel at (3, 2) that the walk cannot reach.
    engine::Color r = engine::Color::Red(), w = engine::Color::White();
    std::vector<engine::Color> pixels = {w, r, w, w,  //
                                         w, r, w, w,  //
                                         w, r, w, r};
    std::vector<bool> visited(12, false);
    std::vector<Vector2Int> path =
        MooreNeighborTracing::Trace(pixels, 4, 3, 1, 0, engine::Color(0.99f, 0.0f, 0.01f, 1.0f), visited, 0.01f);
    EXPECT_EQ(path, (std::vector<Vector2Int>{{1, 0}, {1, 1}, {1, 2}}));
    EXPECT_TRUE(visited[1 + 4 * 2]);
    EXPECT_FALSE(visited[3 + 4 * 2]);
    // Visited pixels are never entered again.
    EXPECT_EQ(MooreNeighborTracing::Trace(pixels, 4, 3, 1, 1, r, visited, 0.0f), (std::vector<Vector2Int>{{1, 1}}));

    EXPECT_THROW(MooreNeighborTracing::Trace(pixels, 4, 3, 4, 0, r, visited, 0.0f), engine::ArgumentOutOfRangeError);
    std::vector<bool> small(5, false);
    EXPECT_THROW(MooreNeighborTracing::Trace(pixels, 4, 3, 0, 0, r, small, 0.0f), engine::ArgumentError);
}

}  // namespace
}  // namespace lawn
