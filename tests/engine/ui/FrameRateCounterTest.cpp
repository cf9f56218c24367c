#include <gtest/gtest.h>

#include "engine/ui/FrameRateCounter.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/UITestSupport.h"

namespace engine {
namespace {

class FrameRateCounterTest : public uitest::UITest {
protected:
    FrameRateCounterTest() {
        SceneObject* object = scene->CreateRoot("Fps", false);
        RectTransform::Ensure(*object);
        label = object->AddComponent<Label>();
        counter = object->AddComponent<FrameRateCounter>();
        counter->label = Ref<Label>(label);
        object->SetActive(true);
    }
    Label* label = nullptr;
    FrameRateCounter* counter = nullptr;
};

TEST_F(FrameRateCounterTest, ShowsTheFramesOfEachIntervalOverTheRealTimeItTook) {
    EXPECT_EQ(label->text(), "-- FPS");
    // Steps of powers of two keep the sums exact.
    engine.RunFrames(31, 1.0 / 64.0);
    EXPECT_EQ(label->text(), "-- FPS");
    engine.RunFrames(1, 1.0 / 64.0);
    EXPECT_EQ(label->text(), "64 FPS");
    // Sixteen quick frames and one stall: 17 frames in half a second.
    engine.RunFrames(16, 1.0 / 128.0);
    engine.RunFrames(1, 0.375);
    EXPECT_DOUBLE_EQ(counter->FramesPerSecond(), 34.0);
    EXPECT_EQ(label->text(), "34 FPS");

    counter->sceneObject().SetActive(false);
    engine.RunFrames(100, 1.0 / 10.0);  // hidden time is not counted
    counter->sceneObject().SetActive(true);
    EXPECT_EQ(label->text(), "-- FPS");
    engine.RunFrames(16, 1.0 / 32.0);
    EXPECT_EQ(label->text(), "32 FPS");
}

}  // namespace
}  // namespace engine
