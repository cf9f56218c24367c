/*
 * Checks the pixel mask of a polygon and its grouping into row runs. PixelsInside is compared
 * first with lists worked out by hand, then with EveryPixelTested, a brute-force scan that asks
 * IsPointInPolygon about each texture pixel. Both must give the same pixels in the same order, so
 * the order is part of what is tested. The last test feeds loose pixels to MaskRows and reads back
 * its bounds and runs.
 */
#include "game/city/map/BlockMask.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/core/utils/GeometryExtensions.h"

namespace lawn {
namespace {

using engine::Vector2;
using engine::Vector2Int;
using Pixels = std::vector<Vector2Int>;

// Every texture pixel tested against the polygon: what the mask must equal, pixel for pixel.
Pixels EveryPixelTested(const std::vector<Vector2>& polygon, int width, int height) {
    // Filled row by row with x rising inside a row. The vectors are compared element by element,
    // so PixelsInside has to list its pixels in this order too.
    Pixels inside;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (GeometryExtensions::IsPointInPolygon(Vector2(static_cast<float>(x), static_cast<float>(y)), polygon))
                inside.emplace_back(x, y);
    return inside;
}

// In the first triangle the slanted edge is x + y = 4 and its points are out, so row y keeps x
// from 0 to 3 - y: 4, 3, 2 and 1 pixels.
TEST(BlockMaskTest, TakesThePixelsWhoseIntegerPositionsAreInsideWithHalfOpenEdges) {
    // Bottom edge in, the slanted top edge and the right end out.
    EXPECT_EQ(BlockMask::PixelsInside(std::vector<Vector2>{{0, 0}, {4, 0}, {0, 4}}, 8, 8),
              (Pixels{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {0, 3}}));
    // A corner on the far edge (x = width, as a clamped world corner maps) adds no column.
    EXPECT_EQ(BlockMask::PixelsInside(std::vector<Vector2>{{0, 0}, {8, 1}, {2, 3}}, 8, 8),
              (Pixels{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {2, 2}, {3, 2}, {4, 2}}));
}

TEST(BlockMaskTest, EqualsTestingEveryPixel) {
    struct Case {
        std::string name;
        std::vector<Vector2> polygon;
    };
    std::vector<Case> cases = {
        {"whole texture", {{0, 0}, {8, 0}, {8, 8}, {0, 8}}},
        {"concave", {{1, 1}, {6, 1}, {6, 3}, {3, 3}, {3, 6}, {1, 6}}},
        {"self-crossing", {{0, 0}, {6, 6}, {6, 0}, {0, 6}}},
        {"fractional corners", {{0.5f, 0.5f}, {5.25f, 1.75f}, {3.3f, 6.9f}}},
        {"beyond every side", {{-3, -2}, {11, 1}, {9, 12}, {-1, 9}}},
        {"a line", {{1, 1}, {5, 5}}},
        {"a point", {{3, 3}}},
        {"outside", {{10, 10}, {12, 10}, {12, 12}}},
        {"clockwise", {{1, 1}, {1, 6}, {6, 6}, {6, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BlockMask::PixelsInside(c.polygon, 8, 8), EveryPixelTested(c.polygon, 8, 8));
    }
    // A polygon without corners and a texture without columns both give an empty mask.
    EXPECT_TRUE(BlockMask::PixelsInside({}, 8, 8).empty());
    EXPECT_TRUE(BlockMask::PixelsInside(cases[0].polygon, 0, 8).empty());
}

// Random polygons with corners on and off the pixel grid, crossing the texture's sides.
TEST(BlockMaskTest, EqualsTestingEveryPixelForRandomPolygons) {
    // The constant seed repeats the same polygons on each run with the same library, so the n in
    // the trace is enough to find a failing one again.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> corners(3, 9);
    std::uniform_real_distribution<float> coordinate(-4.0f, 24.0f);
    std::bernoulli_distribution onGrid(0.5);
    for (int n = 0; n < 300; ++n) {
        std::vector<Vector2> polygon;
        int count = corners(random);
        for (int i = 0; i < count; ++i) {
            Vector2 p(coordinate(random), coordinate(random));
            // The cast drops the fraction toward zero, so -3.7 becomes -3 and 5.9 becomes 5.
            // Corners then fall exactly on pixel positions, where the half-open edge rule decides.
            if (onGrid(random)) p = Vector2(static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y)));
            polygon.push_back(p);
        }
        SCOPED_TRACE(n);
        // Width and height differ, so swapping them would show.
        ASSERT_EQ(BlockMask::PixelsInside(polygon, 20, 17), EveryPixelTested(polygon, 20, 17));
    }
}

TEST(BlockMaskTest, RowsGroupNeighbouringPixelsIntoRuns) {
    using Runs = std::vector<BlockMask::Run>;
    auto runsOf = [](const BlockMask::MaskRows& rows, int y) {
        auto runs = rows.RunsOfRow(y);
        return Runs(runs.begin(), runs.end());
    };
    // Out of order, with a duplicate and a gap row.
    BlockMask::MaskRows rows(Pixels{{5, 3}, {2, 1}, {3, 1}, {4, 1}, {7, 1}, {2, 1}, {-1, 3}, {6, 3}});
    EXPECT_EQ(rows.MinX(), -1);
    EXPECT_EQ(rows.MinY(), 1);
    // Columns -1 to 7 inclusive make 9, and rows 1 to 3 make 3, the empty row 2 included.
    EXPECT_EQ(rows.Width(), 9);
    EXPECT_EQ(rows.Height(), 3);
    // A run's end is exclusive: {2, 5} stands for pixels 2, 3 and 4. The second {2, 1} adds
    // nothing.
    EXPECT_EQ(runsOf(rows, 1), (Runs{{2, 5}, {7, 8}}));
    EXPECT_TRUE(runsOf(rows, 2).empty());
    EXPECT_EQ(runsOf(rows, 3), (Runs{{-1, 0}, {5, 7}}));
    EXPECT_TRUE(runsOf(rows, 0).empty());
    EXPECT_TRUE(runsOf(rows, 4).empty());

    BlockMask::MaskRows none{Pixels{}};
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.Width(), 0);
    EXPECT_EQ(none.Height(), 0);
    EXPECT_TRUE(runsOf(none, 0).empty());
}

}  // namespace
}  // namespace lawn
