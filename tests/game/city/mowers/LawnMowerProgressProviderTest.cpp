#include "game/city/mowers/LawnMowerProgressProvider.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/city/grass/PixelsCounterGPU.h"
#include "game/city/grass/RenderTextureDataProvider.h"
#include "game/city/map/Grass.h"
#include "game/ui/views/ProgressBar.h"
#include "tests/game/city/mowers/MowerTestSupport.h"

namespace lawn::test {
namespace {

// Read-backs are raised by hand: the reader's own ones are switched off once the city is up, and
// each count of the counter lands two frames after it was started.
class ProgressFixture : public MowerFixture {
protected:
    ProgressFixture() {
        AddOfficeArea();
        AddSquare(*area, 1, 1.0f, 1.0f);
        AddKind(CharacterId::SmallLawnMower, TierId::Tier1, 1000);
        StartCity();
        area->Grass()->RenderTextureDataProvider()->SetUpdateEachFrame(1 << 30);
        Frames(3);
        parts = SpawnMower(CharacterId::SmallLawnMower, {3.0f, 0.0f, 3.0f});
        startsToken = LawnMowerProgressProvider::OnMowingStartGlobal().Subscribe([this](LawnMower* mower) {
            EXPECT_EQ(mower, parts.mower);
            ++globalStarts;
        });
        stopsToken = parts.provider->OnMowingStop.Subscribe([this] { ++stops; });
    }

    // Starts the provider and lets its first count, the counter's baseline, land on the mask as
    // it is.
    void Start() {
        parts.provider->StartUpdatingPixels();
        Frames(2);
    }
    // The mask holds `painted` pixels in the brush colour once the next count has landed.
    void PaintAndCount(int painted) {
        PaintPixels(painted, engine::Color32(kBrush));
        parts.counter->UpdateCount();
        Frames(2);
    }
    std::int32_t Tally() const { return parts.data->CurrentPaintedPixelsCountPerReward; }

    MowerParts parts;
    int globalStarts = 0;
    int stops = 0;
    // Dropped before the city goes: its destruction stops the provider once more.
    engine::Subscription startsToken;
    engine::Subscription stopsToken;
};

struct TallyCase {
    std::int32_t saved;
    int painted;
    int readBacks;
    std::int32_t tally;
    std::size_t payments;
};

class TallyTest : public ProgressFixture, public ::testing::WithParamInterface<TallyCase> {};

// The last increase is added on every read-back until a new count replaces it; at the target
// the tally restarts from 0, whatever went past it.
TEST_P(TallyTest, EachReadBackAddsTheLastIncreaseAndTheTargetPaysOnce) {
    const TallyCase& c = GetParam();
    parts.data->CurrentPaintedPixelsCountPerReward = c.saved;
    Start();
    EXPECT_EQ(Tally(), c.saved);
    PaintAndCount(c.painted);
    ASSERT_EQ(parts.counter->NewPixelsCount(), c.painted);
    for (int i = 0; i < c.readBacks; ++i) ReadBack();

    EXPECT_EQ(Tally(), c.tally);
    EXPECT_EQ(paid.size(), c.payments);
    EXPECT_EQ(spawner.texts.size(), c.payments);
    EXPECT_FLOAT_EQ(parts.view->ProgressBar->NormalizedValue(),
                    c.payments && c.tally == 0 ? (c.saved + c.painted) / 1000.0f : c.tally / 1000.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TallyTest,
                         ::testing::Values(TallyCase{990, 25, 1, 0, 1},   // not 15
                                           TallyCase{0, 10, 3, 30, 0},    // three read-backs, one count
                                           TallyCase{995, 10, 2, 10, 1},  // the same increase after the payment
                                           TallyCase{0, 0, 4, 0, 0}));

TEST_F(ProgressFixture, APaymentIsTheOfficeIncomeWithAFlyingTextAtThePanel) {
    office->income = Price{Currency(CurrencyId::Bills, 40), Currency(CurrencyId::Gems, 2)};
    parts.data->CurrentPaintedPixelsCountPerReward = 999;
    Start();
    PaintAndCount(1);
    ReadBack();

    ASSERT_EQ(paid.size(), 1u);
    ASSERT_NE(paid[0].Find(CurrencyId::Gems), nullptr);
    EXPECT_EQ(paid[0].Find(CurrencyId::Bills)->Amount(), 40u);
    EXPECT_EQ(paid[0].Find(CurrencyId::Gems)->Amount(), 2u);
    ASSERT_EQ(spawner.texts.size(), 1u);
    const SpawnedText& text = spawner.texts[0];
    EXPECT_EQ(text.id, FlyingItemId::CurrencyTextOnly);
    EXPECT_EQ(text.position, parts.view->transform().position());
    EXPECT_EQ(text.text, office->income.ToSingleLineStringWithPlus());
    EXPECT_EQ(text.color, engine::Color::White());
    EXPECT_FLOAT_EQ(text.duration, 1.0f);
}

TEST_F(ProgressFixture, FewerPixelsAddNothingAndStopTheMowingUntilTheNextIncrease) {
    Start();
    EXPECT_TRUE(parts.provider->IsMowing());
    EXPECT_EQ(globalStarts, 1);
    EXPECT_TRUE(parts.particles->sceneObject().activeSelf());
    EXPECT_TRUE(parts.particles->isPlaying());

    PaintAndCount(20);
    ReadBack();
    EXPECT_EQ(Tally(), 20);
    EXPECT_EQ(globalStarts, 1);  // already mowing

    // Another mower paints over five of this one's pixels.
    PaintPixels(5, kMowed);
    Frames(2);
    ReadBack();
    EXPECT_EQ(Tally(), 20);
    EXPECT_FALSE(parts.provider->IsMowing());
    EXPECT_FALSE(parts.particles->isPlaying());
    EXPECT_EQ(stops, 1);
    ReadBack();
    EXPECT_EQ(stops, 1);

    PaintPixels(35, engine::Color32(kBrush));
    Frames(2);
    ReadBack();
    EXPECT_EQ(Tally(), 40);
    EXPECT_TRUE(parts.provider->IsMowing());
    EXPECT_EQ(globalStarts, 2);
}

TEST_F(ProgressFixture, StoppedItNeitherCountsNorPaysAndTheTallyStaysSaved) {
    parts.data->CurrentPaintedPixelsCountPerReward = 990;
    Start();
    PaintAndCount(5);
    ReadBack();
    parts.provider->StopUpdatingPixels();
    EXPECT_FALSE(parts.provider->IsMowing());
    EXPECT_FALSE(parts.provider->IsMowingDetectionStarted());
    EXPECT_FALSE(parts.particles->sceneObject().activeSelf());
    EXPECT_EQ(stops, 1);

    PaintAndCount(40);
    ReadBack();
    ReadBack();
    EXPECT_EQ(Tally(), 995);
    EXPECT_TRUE(paid.empty());
}

// A mower restored after a restart finds its strokes of the earlier runs on the loaded texture:
// they were paid for then, so only what it paints from now on counts towards its saved tally.
TEST_F(ProgressFixture, NoPaymentAfterARestartFromTheLoadedTexture) {
    PaintPixels(2000, engine::Color32(kBrush));
    parts.data->CurrentPaintedPixelsCountPerReward = 990;
    parts.provider->StartUpdatingPixels();
    for (int i = 0; i < 4; ++i) {
        Frames(2);
        ReadBack();
    }
    EXPECT_EQ(parts.counter->CurrentPixelsCount(), 2000);
    EXPECT_EQ(Tally(), 990);
    EXPECT_TRUE(paid.empty());
    EXPECT_FALSE(parts.provider->IsMowing());

    PaintPixels(2004, engine::Color32(kBrush));
    Frames(2);
    ReadBack();
    EXPECT_EQ(Tally(), 994);
    EXPECT_TRUE(parts.provider->IsMowing());
    PaintPixels(2010, engine::Color32(kBrush));
    Frames(2);
    ReadBack();
    EXPECT_EQ(Tally(), 0);
    EXPECT_EQ(paid.size(), 1u);
}

TEST_F(ProgressFixture, GrassParticlesTakeTheBlockColourDarkenedAtTheTop) {
    parts.particles->startColor.mode = engine::ParticleSystemGradientMode::TwoColors;
    const engine::Color green{0.2f, 0.8f, 0.4f, 1.0f};
    parts.provider->SetGrassParticlesColor(green);
    EXPECT_EQ(parts.particles->startColor.mode, engine::ParticleSystemGradientMode::TwoColors);
    EXPECT_EQ(parts.particles->startColor.colorMin, green);
    const engine::Color top = parts.particles->startColor.colorMax;
    EXPECT_NEAR(top.r, 0.14f, 1e-5f);
    EXPECT_NEAR(top.g, 0.56f, 1e-5f);
    EXPECT_NEAR(top.b, 0.28f, 1e-5f);
}

}  // namespace
}  // namespace lawn::test
