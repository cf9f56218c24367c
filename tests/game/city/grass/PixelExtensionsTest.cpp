/*
 * Checks how sets of texture pixels are traced into ordered outlines, and how a polygon in the
 * world is turned into the pixels it covers. The outline tests build small shapes from integer
 * coordinates and compare the corner list in order. The mask tests work on a square of grass at 2
 * pixels per unit, where the pixels inside a triangle are found first and then filtered by colour.
 * Expected masks come from testing each pixel of the texture against the polygon.
 */
#include "game/city/grass/PixelExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/utils/GeometryExtensions.h"
#include "tests/game/city/grass/GrassTestSupport.h"

namespace lawn {
namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using Ring = std::vector<Vector2Int>;

// Both bounds are inclusive, so Rect(0, 4, 0, 2) holds 5 x 3 pixels. Coordinates may be negative.
PixelSet Where(int x0, int x1, int y0, int y1, const std::function<bool(int, int)>& keep) {
    PixelSet set;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (keep(x, y)) set.insert({x, y});
    return set;
}

PixelSet Rect(int x0, int x1, int y0, int y1) {
    return Where(x0, x1, y0, y1, [](int, int) { return true; });
}

PixelSet Union(PixelSet a, const PixelSet& b) {
    a.insert(b.begin(), b.end());
    return a;
}

std::string Text(const Ring& ring) {
    std::string s;
    for (Vector2Int p : ring) s += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") ";
    return s;
}

// An outline starts at the lowest, then leftmost, pixel, goes up the left side first and repeats
// its start at the end; a lone pixel gives one point. In the L at 45 degrees, the turn at (1, 2)
// is exactly 45 and is dropped, but the next one at (2, 1) makes 90 since the last corner and is
// kept. The diagonal is walked out and back over the same pixels, so its far end is the one corner
// between start and finish.
TEST(PixelExtensionsTest, OutlinesOfTheShapeTable) {
    struct Case {
        const char* shape;
        PixelSet pixels;
        Ring outline;
    } cases[] = {
        {"rectangle", Rect(0, 4, 0, 2), {{0, 0}, {0, 2}, {4, 2}, {4, 0}, {0, 0}}},
        {"L-shape", Union(Rect(0, 5, 0, 1), Rect(0, 1, 0, 5)), {{0, 0}, {0, 5}, {1, 5}, {2, 1}, {5, 1}, {5, 0}, {0, 0}}},
        {"staircase triangle", Where(0, 7, 0, 7, [](int x, int y) { return x + y <= 7; }), {{0, 0}, {0, 7}, {7, 0}, {0, 0}}},
        {"diagonal", Where(0, 5, 0, 5, [](int x, int y) { return x == y; }), {{0, 0}, {5, 5}, {0, 0}}},
        {"lone pixel", {{3, 4}}, {{3, 4}}},
        {"two pixels", Rect(2, 3, 1, 1), {{2, 1}, {3, 1}, {2, 1}}},
        {"no pixels", {}, {}},
        // Only the island of the lowest, then leftmost, pixel.
        {"islands, start left", Union(Rect(0, 2, 0, 1), Rect(10, 12, 0, 3)), {{0, 0}, {0, 1}, {2, 1}, {2, 0}, {0, 0}}},
        {"islands, start right", Union(Rect(0, 2, 0, 1), Rect(10, 12, -1, 3)),
         {{10, -1}, {10, 3}, {12, 3}, {12, -1}, {10, -1}}},
        // A hole inside is not part of the outer boundary.
        {"ring with a hole", Where(0, 4, 0, 4, [](int x, int y) { return !(x == 2 && y == 2); }),
         {{0, 0}, {0, 4}, {4, 4}, {4, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        Ring outline = PixelExtensions::FindOutlinePixelsInOrder(c.pixels, 45.0f);
        EXPECT_EQ(outline, c.outline) << c.shape << ": " << Text(outline);
    }
    EXPECT_TRUE(PixelExtensions::FindOutlinePixelsInOrder(nullptr, 45.0f).empty());
}

TEST(PixelExtensionsTest, ALowerToleranceKeepsTheDiagonalSteps) {
    // At 30 degrees the 45-degree turns of the L's inner corner are corners of their own.
    PixelSet l = Union(Rect(0, 5, 0, 1), Rect(0, 1, 0, 5));
    Ring outline = PixelExtensions::FindOutlinePixelsInOrder(l, 30.0f);
    // Compared with the 45-degree outline of the same shape, (1, 2) is now a corner as well,
    // because 45 is above 30.
    EXPECT_EQ(outline, (Ring{{0, 0}, {0, 5}, {1, 5}, {1, 2}, {2, 1}, {5, 1}, {5, 0}, {0, 0}})) << Text(outline);
}

// No turn is larger than 180 degrees, so the trace finds no corner to keep. It has to stop with
// two points and a single warning instead of going round forever.
TEST(PixelExtensionsTest, AToleranceThatKeepsNoCornerStillEnds) {
    engine::LogCapture log;
    Ring outline = PixelExtensions::FindOutlinePixelsInOrder(Rect(0, 3, 0, 3), 180.0f);
    EXPECT_EQ(outline.size(), 2u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

class PixelMaskTest : public testing::GrassTest {
protected:
    // 10 x 10 units, a 20 x 20 texture: 2 pixels per unit.
    engine::MeshRenderer* grass = testing::AddFlatRenderer(*scene->CreateRoot("Grass"), 0.0f, 0.0f, 10.0f, 10.0f);
    std::vector<Vector3> triangle{{1.0f, 0.0f, 1.0f}, {8.0f, 0.0f, 2.0f}, {3.0f, 0.0f, 9.0f}};
};

// Rows run from low to high y and x rises within each row, so the array has a fixed order; the set
// version holds the same pixels without one.
TEST_F(PixelMaskTest, TheMaskIsEveryPixelInsideRowByRow) {
    std::vector<Vector2Int> mask = PixelExtensions::FindPixelsPositionsArray(triangle, *grass, 20, 20);
    std::vector<Vector2> corners = PixelExtensions::ConvertPolygonToTextureSpace(triangle, *grass, 20, 20);
    // World corners times 2: (8, 2) becomes (16, 4).
    EXPECT_EQ(corners, (std::vector<Vector2>{{2, 2}, {16, 4}, {6, 18}}));
    std::vector<Vector2Int> expected;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (GeometryExtensions::IsPointInPolygon(Vector2(static_cast<float>(x), static_cast<float>(y)), corners))
                expected.push_back({x, y});
    // Two empty masks would also be equal, so the comparison below needs at least one pixel to
    // mean anything.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(mask, expected);
    PixelSet set = PixelExtensions::FindPixelsPositions(triangle, *grass, 20, 20);
    EXPECT_EQ(set, PixelSet(expected.begin(), expected.end()));
}

TEST_F(PixelMaskTest, ColourSearchesKeepExactMatchesOnly) {
    std::vector<Color32> texture(400, testing::kUncut);
    Color32 cut{255, 255, 255, 254};
    // Pixels are stored row by row, so (6, 10) is index 6 + 20 * 10 = 206. The colour differs from
    // uncut by 1 in alpha, which an exact match must notice.
    texture[6 + 20 * 10] = cut;
    std::vector<Vector2Int> mask = PixelExtensions::FindPixelsPositionsArray(triangle, *grass, 20, 20);
    mask.push_back({100, 100});  // beyond the texture: skipped, not read

    PixelSet found;
    found.insert({-5, -5});  // refilled, not added to
    PixelExtensions::FindPixelsPositionsNonAlloc(texture, mask, found, testing::kUncut, 20);
    // Two mask entries drop out: the recoloured pixel (6, 10) and the one beyond the texture. The
    // old (-5, -5) would have made the count one higher.
    EXPECT_EQ(found.size(), mask.size() - 2);
    EXPECT_FALSE(found.contains({6, 10}));

    // Finds the triangle's pixels itself and keeps those of the given colour, so no mask is passed
    // in.
    PixelSet inside = PixelExtensions::FindPixelsPositions(texture, triangle, cut, *grass, 20, 20);
    EXPECT_EQ(inside, (PixelSet{{6, 10}}));
    // The mask still holds (100, 100), so this search has to skip it too. It returns each match
    // with its colour.
    PixelColors colours = PixelExtensions::FindPixels(texture, PixelSet(mask.begin(), mask.end()), cut, 20);
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(colours.at({6, 10}), cut);
}

}  // namespace
}  // namespace lawn
