/*
 * Draws colours from a generator whose hue lives in the save record, and checks the hue step, the
 * brightness range and the failure without a record. The generators of one test share a single
 * progress object, so what one writes the next one continues from.
 */
#include "game/city/grass/UniqueColorGenerator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/random/Random.h"
#include "tests/game/city/grass/GrassTestSupport.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace lawn {
namespace {

class UniqueColorGeneratorTest : public testing::GrassTest {
protected:
    UniqueColorGenerator* AddGenerator() {
        auto* generator = scene->CreateRoot("Map")->AddComponent<UniqueColorGenerator>();
        testing::CallConstruct(*generator, {&progress});
        return generator;
    }

    testing::FakeProgressManager progress;
};

TEST_F(UniqueColorGeneratorTest, StepsTheSavedHueByTheGoldenRatio) {
    engine::Random::InitState(5);
    progress.record->UniqueColorGeneratorHue = 0.5f;
    UniqueColorGenerator* generator = AddGenerator();

    engine::Color color = generator->GetNextColor();
    // 0.5 + 0.618034 passes 1 and wraps to 0.118034. The record is compared exactly, whereas the
    // colour's hue has been through RGB and back and needs a tolerance.
    float expectedHue = std::fmod(0.5f + 0.618034f, 1.0f);
    EXPECT_EQ(progress.record->UniqueColorGeneratorHue, expectedHue);
    EXPECT_NEAR(expectedHue, 0.118034f, 1e-6f);

    float h, s, v;
    engine::Color::RGBToHSV(color, h, s, v);
    EXPECT_NEAR(h, expectedHue, 1e-5f);
    EXPECT_NEAR(s, 0.8f, 1e-5f);
    EXPECT_GE(v, 0.5f);
    EXPECT_LE(v, 1.0f);
    EXPECT_EQ(color.a, 1.0f);

    // The sequence goes on from the record, whichever generator reads it.
    UniqueColorGenerator* another = AddGenerator();
    another->GetNextColor();
    EXPECT_EQ(progress.record->UniqueColorGeneratorHue, std::fmod(expectedHue + 0.618034f, 1.0f));
    another->Clear();
    // Clearing one generator resets the shared record, so the other one reads 0 as well.
    EXPECT_EQ(generator->Hue(), 0.0f);
}

TEST_F(UniqueColorGeneratorTest, BrightnessStaysInItsRange) {
    engine::Random::InitState(9);
    UniqueColorGenerator* generator = AddGenerator();
    generator->minBrightness = 0.6f;
    generator->maxBrightness = 0.7f;
    for (int i = 0; i < 50; ++i) {
        engine::Color c = generator->GetNextColor();
        // The largest component of an RGB colour is its V in HSV.
        float v = c.MaxColorComponent();
        EXPECT_GE(v, 0.6f);
        EXPECT_LE(v, 0.7f);
    }
}

TEST_F(UniqueColorGeneratorTest, WithoutASaveRecordThereIsNoHue) {
    UniqueColorGenerator* generator = AddGenerator();
    // The record goes away after construction, so the throw comes from the call that needs it.
    progress.record.reset();
    EXPECT_THROW(generator->GetNextColor(), engine::InvalidOperationError);
}

}  // namespace
}  // namespace lawn
