/*
 * Checks that stopping the spinner freezes its angle and that playing it again starts the turn
 * from zero.
 */
#include "game/ui/Loader.h"

#include <gtest/gtest.h>

#include "tests/game/ui/views/WidgetTestSupport.h"

namespace lawn {
namespace {

using LoaderStopTest = test::WidgetTest;

TEST_F(LoaderStopTest, StopKeepsTheAngleAndTheNextPlayStartsFromZero) {
    engine::RectTransform* icon = Root("Spinner");
    auto* loader = icon->sceneObject().AddComponent<Loader>();
    loader->rectTransform = engine::Ref<engine::Transform>(icon);
    loader->Play();
    RunFor(0.2);
    loader->Stop();
    float stopped = icon->localEulerAngles().z;
    // Euler angles read from 0 to 360 here, so a small clockwise turn of -60 shows up as 300.
    EXPECT_GT(stopped, 180.0f);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(icon->localEulerAngles().z, stopped);
    loader->Play();
    EXPECT_NEAR(icon->localEulerAngles().z, 0.0f, 0.01f);
}

}  // namespace
}  // namespace lawn
