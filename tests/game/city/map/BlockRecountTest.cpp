// The uncut set a block keeps up to date span by span, against a plain recount of every mask
// pixel, over random paint, regrowth and blocks left alone for a while.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/city/grass/RenderTextureDataProvider.h"
#include "game/city/map/Grass.h"
#include "tests/game/city/map/MapTestSupport.h"

namespace lawn::test {
namespace {

using engine::Vector2Int;

// Mask order is row by row, as the set iterates.
std::vector<Vector2Int> PlainRecount(const Block& block) {
    const RenderTextureDataProvider& reader = *block.Area()->Grass()->RenderTextureDataProvider();
    int width = block.Area()->Grass()->Texture()->width();
    std::vector<Vector2Int> uncut;
    for (Vector2Int p : block.AllGrassPixelsPositionsInBlock())
        if (reader.Pixels()[static_cast<std::size_t>(p.x + width * p.y)] == kWhite) uncut.push_back(p);
    return uncut;
}

std::vector<Vector2Int> Kept(const Block& block) {
    const PixelSet& set = block.CurrentGrassPixelsPositionsInBlock();
    return std::vector<Vector2Int>(set.begin(), set.end());
}

class BlockRecountTest : public MapFixture {};

TEST_F(BlockRecountTest, MatchesAPlainRecountOverRandomPaint) {
    // 8 x 8 units at 5 pixels per unit: a slanted quad, a triangle and a square that overlap.
    Area& area = AddArea(AreaId::Area1, 0.0f, 8.0f, 40);
    std::vector<Block*> blocks{&AddBlock(area, 1, {{0.3f, 0.2f}, {6.1f, 1.4f}, {5.2f, 6.9f}, {0.9f, 4.4f}}),
                               &AddBlock(area, 2, {{2.0f, 3.0f}, {7.9f, 7.5f}, {1.0f, 7.8f}}),
                               &AddSquare(area, 3, 4.0f, 0.5f, 3.0f)};
    StartCity();
    engine::RenderTexture& texture = *area.Grass()->Texture();
    const engine::Color32 colours[] = {kMowed, kWhite, {255, 255, 255, 254}, {10, 200, 30, 255}};

    std::mt19937 random(11);
    std::uniform_int_distribution<int> pixel(0, 39), length(1, 12), colour(0, 3), percent(0, 99);
    int partlyCut = 0;  // checks that found some pixels cut and some not
    const RenderTextureDataProvider& reader = *area.Grass()->RenderTextureDataProvider();
    std::uint64_t speckleStart = 0;
    for (int frame = 0; frame < 150; ++frame) {
        for (int stroke = percent(random) % 4; stroke > 0; --stroke) {
            int y = pixel(random), x = pixel(random);
            texture.FillSpan(y, x, x + length(random), colours[colour(random)]);
        }
        // A stretch of speckled paint changes more spans than the reader's journal keeps, so
        // blocks that fell behind it recount by rows.
        if (frame == 60) speckleStart = reader.Version();
        if (frame >= 60 && frame < 100)
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x)
                    if (percent(random) < 50) texture.SetPixel(x, y, colours[colour(random)]);
        if (frame == 100) {
            std::span<const engine::RowSpanJournal::Entry> changes;
            EXPECT_FALSE(reader.TryGetChangesSince(speckleStart, changes));
        }
        if (percent(random) < 3) area.Grass()->RestoreGrass();
        Frames(1);
        // Each block catches up at its own pace, so some skip several read-backs.
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (percent(random) % (i + 1) != 0) continue;
            if (percent(random) < 5)
                blocks[i]->Clear();
            else
                blocks[i]->UpdateCurrentGrassPixels();
            ASSERT_EQ(Kept(*blocks[i]), PlainRecount(*blocks[i])) << "block " << blocks[i]->Id << ", frame " << frame;
            std::size_t uncut = blocks[i]->CurrentGrassPixelsPositionsInBlock().size();
            ASSERT_EQ(uncut, PlainRecount(*blocks[i]).size());
            partlyCut += uncut > 0 && uncut < blocks[i]->AllGrassPixelsPositionsInBlock().size();
        }
    }
    EXPECT_GT(partlyCut, 100);
}

}  // namespace
}  // namespace lawn::test
