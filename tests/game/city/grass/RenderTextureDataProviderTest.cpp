#include "game/city/grass/RenderTextureDataProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/types/FieldVisitor.h"
#include "tests/game/city/grass/GrassTestSupport.h"

namespace lawn {
namespace {

using engine::Color32;

// Steps the reader by hand, several times between two GPU frames if need be.
struct SteppedReader : RenderTextureDataProvider {
    using RenderTextureDataProvider::Update;
};

Color32 Mark(int n) { return {static_cast<std::uint8_t>(n), 0, 0, 255}; }

class RenderTextureDataProviderTest : public testing::GrassTest {
protected:
    RenderTextureDataProviderTest() {
        grass = AddGrass(4.0f, 4);
        texture = grass->texture();
    }

    template <class Reader>
    Reader* AddReader(bool live) {
        auto* reader = scene->CreateRoot("Reader", live)->AddComponent<Reader>();
        reader->Initialize(texture);
        reader->OnPixelsUpdated().Add([this, reader] {
            updates.emplace_back(frame, reader->Pixels()[0].r);
        });
        return reader;
    }

    // Marks the texture with the frame's number before the frame runs.
    void MarkedFrames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            texture->SetPixel(0, 0, Mark(frame));
            Frames(1);
        }
    }

    engine::PaintableTexture* grass = nullptr;
    engine::RenderTexture* texture = nullptr;
    int frame = 0;
    std::vector<std::pair<int, int>> updates;  // frame delivered, mark copied
};

TEST_F(RenderTextureDataProviderTest, ReadsEveryNthFrameAndDeliversOnTheNext) {
    auto* reader = AddReader<RenderTextureDataProvider>(true);
    reader->SetUpdateEachFrame(3);
    EXPECT_FALSE(reader->IsReady());
    EXPECT_EQ(reader->Pixels(), std::vector<Color32>(16, Color32{}));

    MarkedFrames(10);
    EXPECT_EQ(updates, (std::vector<std::pair<int, int>>{{4, 3}, {7, 6}, {10, 9}}));
    EXPECT_TRUE(reader->IsReady());
    EXPECT_EQ(reader->Pixels()[1], testing::kUncut);
}

TEST_F(RenderTextureDataProviderTest, ADueFrameWithARequestInFlightStartsNothing) {
    auto* reader = AddReader<SteppedReader>(false);
    reader->SetUpdateEachFrame(3);
    texture->SetPixel(0, 0, Mark(1));
    for (int i = 0; i < 3; ++i) reader->Update();  // due: a request starts
    texture->SetPixel(0, 0, Mark(2));
    for (int i = 0; i < 3; ++i) reader->Update();  // due again while it is in flight
    for (int i = 0; i < 2; ++i) reader->Update();
    Frames(2);
    // One read-back, snapshotted in the GPU phase: it sees the texture as the work reached it.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].second, 2);

    texture->SetPixel(0, 0, Mark(3));
    reader->Update();  // the third step since the due frame: due again, nothing in flight
    Frames(2);
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[1].second, 3);
}

TEST_F(RenderTextureDataProviderTest, AReadBackTakenBeforeRegrowthIsDropped) {
    auto* reader = AddReader<RenderTextureDataProvider>(true);
    MarkedFrames(2);
    ASSERT_EQ(updates.size(), 1u);
    MarkedFrames(1);  // a read-back of the mowed texture is in flight
    ASSERT_EQ(updates.size(), 2u);

    // The grass grows back: the texture is cleared as GPU work, the copy at once.
    grass->Clear();
    reader->Clear();
    EXPECT_EQ(reader->Pixels()[0], testing::kUncut);
    Frames(1);
    EXPECT_EQ(reader->Pixels()[0], testing::kUncut) << "a read-back from before the regrowth restored mowed pixels";
    EXPECT_EQ(updates.size(), 2u);
    Frames(1);
    ASSERT_EQ(updates.size(), 3u);
    EXPECT_EQ(updates.back().second, 255);
}

TEST_F(RenderTextureDataProviderTest, AFailedReadBackIsLoggedAndChangesNothing) {
    auto* reader = AddReader<RenderTextureDataProvider>(true);
    engine::LogCapture log;
    texture->Release();
    Frames(3);
    EXPECT_TRUE(log.Contains("Grass Texture2D Async GPU readback error.", engine::LogLevel::Error));
    EXPECT_FALSE(reader->IsReady());
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(reader->Pixels()[0], Color32{});

    // The next due frame tries again.
    texture->Create();
    texture->Fill(testing::kUncut);
    Frames(2);
    EXPECT_TRUE(reader->IsReady());
    EXPECT_EQ(reader->Pixels()[0], testing::kUncut);
}

TEST_F(RenderTextureDataProviderTest, TheCopyFollowsTheTextureSpanBySpan) {
    // Read-backs bring only the spans written since the last one; the copy must still equal the
    // texture, and its row versions and changed spans must mark every pixel that differs from
    // the previous copy.
    engine::RenderTexture* big = AddGrass(8.0f, 32)->texture();
    auto* reader = scene->CreateRoot("Reader")->AddComponent<RenderTextureDataProvider>();
    reader->Initialize(big);
    std::mt19937 random(5);
    std::uniform_int_distribution<int> pixel(0, 31), shade(0, 3), percent(0, 99);
    const Color32 colours[] = {testing::kUncut, Mark(1), Mark(2), {255, 255, 255, 254}};
    for (int step = 0; step < 200; ++step) {
        for (int stroke = percent(random) % 5; stroke > 0; --stroke) {
            int y = pixel(random), x = pixel(random);
            if (percent(random) < 50)
                big->SetPixel(x, y, colours[shade(random)]);
            else
                big->FillSpan(y, x, x + pixel(random), colours[shade(random)]);
        }
        if (percent(random) < 3) big->Fill(colours[shade(random)]);
        // More single writes than the texture's journal keeps: the read-back falls back to rows.
        if (percent(random) < 2)
            for (std::size_t i = 0; i <= 2 * engine::RowSpanJournal::kMinCapacity; ++i)
                big->SetPixel(pixel(random), pixel(random) % 5, colours[shade(random)]);
        std::uint64_t beforeClear = reader->Version();
        bool cleared = percent(random) < 3;
        if (cleared) reader->Clear();  // the copy alone: the next read-back brings it all back
        std::vector<Color32> before = reader->Pixels();
        std::uint64_t version = reader->Version();
        Frames(2);
        ASSERT_TRUE(std::equal(reader->Pixels().begin(), reader->Pixels().end(), big->GetPixels32().begin()))
            << "step " << step;
        for (int y = 0; y < 32; ++y) {
            bool differs = !std::equal(before.begin() + 32 * y, before.begin() + 32 * (y + 1), reader->Pixels().begin() + 32 * y);
            if (differs) {
                EXPECT_TRUE(reader->RowChangedSince(y, version)) << "step " << step << ", row " << y;
            }
        }
        EXPECT_EQ(reader->Version() == version, before == reader->Pixels()) << step;

        // The listed spans cover every pixel that differs; a clear loses what came before it.
        std::span<const engine::RowSpanJournal::Entry> changes;
        if (cleared) {
            EXPECT_FALSE(reader->TryGetChangesSince(beforeClear, changes)) << step;
        }
        ASSERT_TRUE(reader->TryGetChangesSince(version, changes)) << step;
        std::vector<bool> listed(before.size(), false);
        for (const auto& change : changes) {
            EXPECT_GT(change.version, version);
            for (int x = change.span.x0; x < change.span.x1; ++x) listed[static_cast<std::size_t>(change.span.y * 32 + x)] = true;
        }
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (before[i] != reader->Pixels()[i]) {
                ASSERT_TRUE(listed[i]) << "step " << step << ", pixel " << i;
            }
        }
    }
    EXPECT_FALSE(reader->RowChangedSince(32, 0));
    EXPECT_FALSE(reader->RowChangedSince(-1, 0));
}

TEST_F(RenderTextureDataProviderTest, PixelQueriesReadTheCopy) {
    auto* reader = AddReader<RenderTextureDataProvider>(true);
    texture->SetPixel(3, 2, {51, 102, 0, 255});
    Frames(2);
    engine::Color c = reader->GetPixelColor({3, 2});
    EXPECT_TRUE(c.Equals(engine::Color(0.2f, 0.4f, 0.0f, 1.0f)));
    EXPECT_EQ(reader->GetPixelsCount(engine::Color::White()), 15);
    EXPECT_THROW(reader->GetPixelColor({4, 0}), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(reader->GetPixelColor({0, 4}), engine::ArgumentOutOfRangeError);
}

TEST_F(RenderTextureDataProviderTest, AReadBackIntervalBelowOneIsRefused) {
    RenderTextureDataProvider reader;
    for (int bad : {0, -3}) {
        nlohmann::json data = {{"updateEachFrame", bad}};
        auto visitor = engine::FieldVisitor::Reader(data, "component 'RenderTextureDataProvider' on 'Grass'");
        EXPECT_THROW(reader.VisitFields(visitor), engine::FieldError) << bad;
        EXPECT_EQ(reader.UpdateEachFrame(), 1);
        EXPECT_THROW(reader.SetUpdateEachFrame(bad), engine::ArgumentOutOfRangeError);
    }
    nlohmann::json data = {{"updateEachFrame", 4}};
    auto visitor = engine::FieldVisitor::Reader(data, "component 'RenderTextureDataProvider' on 'Grass'");
    reader.VisitFields(visitor);
    EXPECT_EQ(reader.UpdateEachFrame(), 4);
}

}  // namespace
}  // namespace lawn
