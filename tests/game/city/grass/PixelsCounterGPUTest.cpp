/*
 * Counts the pixels of one brush colour on a grass texture through a compute kernel and checks
 * when the results land and what increase they report. A test paints, calls StartDetection and
 * UpdateCount, then runs two frames, after which the count has arrived and the update event has
 * fired. The fixture puts a wrapper around the real kernel, so dispatches and landed results can
 * be told apart. The last test checks the colour conversion on the CPU: the linear form of a
 * colour has to lead back to the same bytes that the brush writes.
 */
#include "game/city/grass/PixelsCounterGPU.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/gpu/ComputeKernels.h"
#include "engine/paint/DecalBrush.h"
#include "engine/random/Random.h"
#include "game/city/grass/GrassColorSpace.h"
#include "game/city/grass/UniqueColorGenerator.h"
#include "tests/game/city/grass/GrassTestSupport.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace lawn {
namespace {

using engine::Color;
using engine::Color32;

class PixelsCounterGPUTest : public testing::GrassTest {
protected:
    PixelsCounterGPUTest() {
        // The wrapper only adds to `dispatches` and then runs the real kernel, so the counts
        // themselves are genuine.
        engine::ComputeKernels::Register("Test.CountingCSMain", [this](engine::ComputeContext& context) {
            ++dispatches;
            PixelsCounterGPU::CountKernel(context);
        });
        counting.AddKernel("CSMain", "Test.CountingCSMain");
        grass = AddGrass(32.0f, 32);
        counter = AddCounter();
        counter->pixelsCounterComputeShader = engine::Ref<engine::ComputeProgram>(&counting);
        counter->OnPixelsCountUpdated().Add([this] { ++countsLanded; });
    }
    // The registered lambda holds `this`, so the name must not outlive the fixture; removing it
    // also frees the name for the next test.
    ~PixelsCounterGPUTest() override { engine::ComputeKernels::Unregister("Test.CountingCSMain"); }

    // The first `n` pixels in the brush's colour, the rest uncut.
    void PaintFirst(int n) {
        engine::RenderTexture* t = grass->texture();
        t->Fill(testing::kUncut);
        // Pixels fill row by row, 32 to a row: n = 37 covers row 0 and the first five pixels of
        // row 1.
        for (int i = 0; i < n; ++i) t->SetPixel(i % 32, i / 32, Color32(brush));
    }

    Color brush{0.3f, 0.6f, 0.9f, 1.0f};
    engine::ComputeProgram counting;
    engine::PaintableTexture* grass = nullptr;
    PixelsCounterGPU* counter = nullptr;
    int dispatches = 0;
    int countsLanded = 0;
};

// The first count only sets the baseline, whatever the texture already holds.
TEST_F(PixelsCounterGPUTest, TheIncreaseIsOverThePreviousCountAndNeverNegative) {
    // A drop reports an increase of 0 but still becomes the new previous count. After 500 the
    // count falls to 450, so 470 gives 20 although it is below the first count, and 3 after 0
    // gives 3.
    struct Step {
        int painted;
        int current;
        int increase;
    } steps[] = {{500, 500, 0}, {450, 450, 0}, {470, 470, 20}, {470, 470, 0}, {0, 0, 0}, {3, 3, 3}};
    counter->StartDetection(grass->texture(), brush);
    for (const Step& s : steps) {
        PaintFirst(s.painted);
        counter->UpdateCount();
        Frames(2);
        EXPECT_EQ(counter->CurrentPixelsCount(), s.current) << s.painted;
        EXPECT_EQ(counter->NewPixelsCount(), s.increase) << s.painted;
    }
    // The event fires for each of the six counts, including those that bring no increase.
    EXPECT_EQ(countsLanded, 6);
}

TEST_F(PixelsCounterGPUTest, OneCountAtATime) {
    PaintFirst(10);
    counter->StartDetection(grass->texture(), brush);
    counter->UpdateCount();
    // A call while a request is pending is dropped, not queued: the three calls before the result
    // end in one dispatch and one landed count.
    counter->UpdateCount();
    EXPECT_TRUE(counter->IsRequested());
    Frames(1);
    counter->UpdateCount();  // still in flight
    Frames(1);
    EXPECT_EQ(dispatches, 1);
    EXPECT_EQ(countsLanded, 1);
    EXPECT_FALSE(counter->IsRequested());
    counter->UpdateCount();
    Frames(2);
    EXPECT_EQ(dispatches, 2);
}

TEST_F(PixelsCounterGPUTest, ACountInFlightWhenDetectionStopsStillLands) {
    PaintFirst(37);
    counter->StartDetection(grass->texture(), brush);
    counter->UpdateCount();
    counter->StopDetection();
    // Stopping resets the request flag at once, although the count is still on its way. The flag
    // therefore does not tell whether a result can still land.
    EXPECT_FALSE(counter->IsRequested());
    Frames(2);
    EXPECT_EQ(countsLanded, 1);
    EXPECT_EQ(counter->CurrentPixelsCount(), 37);
    EXPECT_EQ(counter->NewPixelsCount(), 0);  // the baseline

    // Stopped: nothing more is counted.
    counter->UpdateCount();
    Frames(2);
    EXPECT_EQ(dispatches, 1);

    // A new detection measures from the last known count; Clear forgets the last increase.
    PaintFirst(40);
    counter->StartDetection(grass->texture(), brush);
    counter->UpdateCount();
    Frames(2);
    // 40 - 37: the stop and restart kept the earlier count, so this first count of the new
    // detection is not taken as a baseline.
    EXPECT_EQ(counter->NewPixelsCount(), 3);
    counter->Clear();
    EXPECT_EQ(counter->NewPixelsCount(), 0);
    EXPECT_EQ(counter->CurrentPixelsCount(), 40);
}

// A restarted run: the texture comes back holding the strokes of earlier runs, which were paid
// for then: the first count credits none of them.
TEST_F(PixelsCounterGPUTest, StrokesAlreadyOnTheLoadedTextureAreNoIncrease) {
    PaintFirst(600);
    counter->StartDetection(grass->texture(), brush);
    counter->UpdateCount();
    Frames(2);
    EXPECT_EQ(counter->CurrentPixelsCount(), 600);
    EXPECT_EQ(counter->NewPixelsCount(), 0);

    PaintFirst(612);
    counter->UpdateCount();
    Frames(2);
    EXPECT_EQ(counter->NewPixelsCount(), 12);

    // A second counter of the same colour starting later in the run has its own baseline.
    PixelsCounterGPU* late = AddCounter("LateMower");
    late->StartDetection(grass->texture(), brush);
    late->UpdateCount();
    Frames(2);
    EXPECT_EQ(late->CurrentPixelsCount(), 612);
    EXPECT_EQ(late->NewPixelsCount(), 0);
}

TEST_F(PixelsCounterGPUTest, ACounterDestroyedWithACountInFlightIsLeftAlone) {
    PaintFirst(5);
    counter->StartDetection(grass->texture(), brush);
    counter->UpdateCount();
    // `counter` dangles from here on and must not be touched. The dispatch still takes place, but
    // its result reaches no listener.
    engine::DestroyImmediate(counter);
    Frames(2);
    EXPECT_EQ(countsLanded, 0);
    EXPECT_EQ(dispatches, 1);
}

TEST_F(PixelsCounterGPUTest, EveryMowerCountsExactlyTheStrokesOfItsGeneratedColour) {
    engine::Random::InitState(7);
    testing::FakeProgressManager progress;
    auto* generator = scene->CreateRoot("Map")->AddComponent<UniqueColorGenerator>();
    // GetNextColor keeps its hue in the progress record, so the generator needs this before its
    // first colour.
    testing::CallConstruct(*generator, {&progress});

    struct Mower {
        Color color;
        PixelsCounterGPU* counter;
    };
    std::vector<Mower> mowers;
    for (int i = 0; i < 40; ++i) {
        Color color = generator->GetNextColor();
        auto* brushObject = scene->CreateRoot("Brush");
        auto* decal = brushObject->AddComponent<engine::DecalBrush>();
        decal->isActive = false;
        decal->color = color;
        decal->radius = 1.5f + 0.1f * static_cast<float>(i % 7);
        // x takes the four values 2, 9, 16 and 23 while z runs through 2 to 29, so strokes share
        // columns and later ones can cover parts of earlier ones.
        float x = static_cast<float>(2 + (i * 7) % 28), z = static_cast<float>(2 + (i * 11) % 28);
        decal->Stamp({x, 0.0f, z}, {x + 3.0f, 0.0f, z + static_cast<float>(i % 5)});
        mowers.push_back({color, AddCounter()});
    }
    Frames(1);
    for (const Mower& m : mowers) {
        m.counter->StartDetection(grass->texture(), m.color);
        m.counter->UpdateCount();
    }
    Frames(2);
    int counted = 0;
    for (const Mower& m : mowers) {
        std::uint32_t painted = testing::FullCount(*grass->texture(), Color32(m.color));
        EXPECT_EQ(static_cast<std::uint32_t>(m.counter->CurrentPixelsCount()), painted);
        counted += painted > 0;
    }
    // A colour that was painted over completely would match as 0 against 0, so more than 30 of the
    // 40 must have pixels left for the comparison to mean something.
    EXPECT_GT(counted, 30);
}

// Floats `k` steps away from x (of the same sign).
float Step(float x, int k) {
    // Neighbouring bit patterns of finite floats of one sign are neighbouring floats, so adding k
    // to the pattern moves k floats away from zero, or towards it for negative k. The 64-bit sum
    // keeps a negative k from mixing with unsigned arithmetic.
    auto bits = static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(x)) + k;
    return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
}

TEST(GrassColorSpaceTest, TheLinearColourGivesBackTheBrushBytesAtEveryByteBoundary) {
    // Takes one channel to a byte by two routes, straight from gamma and by way of linear, and
    // asks only that they agree.
    auto check = [](float gamma) {
        std::uint8_t written = Color32(Color(gamma, 0.0f, 0.0f, 0.0f)).r;
        std::uint8_t counted = GrassColorSpace::LinearToBrushByte(GrassColorSpace::GammaToLinearChannel(gamma));
        return written == counted;
    };
    int failures = 0;
    for (int b = 0; b < 255; ++b) {
        // The byte changes from b to b + 1 halfway between them, for b = 0 near 0.00196. The 401
        // floats around each such point are where a small rounding error would show.
        float boundary = (static_cast<float>(b) + 0.5f) / 255.0f;
        for (int k = -200; k <= 200; ++k) failures += !check(Step(boundary, k));
    }
    engine::RandomGenerator random(3);
    for (int i = 0; i < 200000; ++i) failures += !check(random.value());
    for (float outside : {-1.0f, -0.0f, 0.0f, 1.0f, 1.5f, 1e30f, std::numeric_limits<float>::quiet_NaN()})
        failures += !check(outside);
    EXPECT_EQ(failures, 0);

    Color gamma{0.25f, 0.5f, 0.75f, 0.4f};
    Color linear = GrassColorSpace::GammaToLinear(gamma);
    // Alpha passes through unconverted, while a gamma value of 0.5 becomes about 0.214 on the sRGB
    // curve.
    EXPECT_EQ(linear.a, 0.4f);
    EXPECT_NEAR(linear.g, 0.2140411f, 1e-6f);
    EXPECT_EQ(GrassColorSpace::LinearToBrushBytes(linear), Color32(gamma));
}

}  // namespace
}  // namespace lawn
