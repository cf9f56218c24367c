/*
 * Tests a background that fades in to the alpha it was given and fades out again, following game
 * time. The fixture sets the alpha to 0.6 and runs one frame, so every test begins with the dimmer
 * hidden.
 */
#include "game/ui/views/Dimmer.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/game/ui/views/WidgetTestSupport.h"

namespace lawn {
namespace {

class DimmerTest : public test::WidgetTest {
protected:
    DimmerTest() {
        engine::RectTransform* rect = Root("Dimmer");
        dimmer = rect->sceneObject().AddComponent<Dimmer>();
        dimmer->bg = rect->sceneObject().AddComponent<engine::Image>();
        dimmer->bg->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
        Frame();  // its first frame: it remembers the alpha and goes out of sight
    }
    float Alpha() const { return dimmer->bg->color().a; }

    Dimmer* dimmer = nullptr;
};

TEST_F(DimmerTest, StartsHiddenAndFadesToItsOwnAlphaInGameTime) {
    EXPECT_FALSE(dimmer->sceneObject().activeSelf());
    dimmer->Show();
    EXPECT_TRUE(dimmer->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // The object is active at once, but it counts as shown only when the fade has finished.
    EXPECT_FALSE(dimmer->IsShown());
    RunFor(0.25);
    EXPECT_FLOAT_EQ(Alpha(), 0.6f);
    EXPECT_TRUE(dimmer->IsShown());

    PauseGameTime();
    dimmer->Hide();
    RunFor(0.5);
    // With game time paused the hide makes no progress, so the alpha stays where it was.
    EXPECT_FLOAT_EQ(Alpha(), 0.6f);
}

TEST_F(DimmerTest, ShowAlwaysRestartsFromClearAndHideDeactivatesAtTheEnd) {
    dimmer->Show();
    RunFor(0.1);
    EXPECT_GT(Alpha(), 0.0f);
    dimmer->Show();
    // A second show during the fade starts over from 0 and does not go on from the alpha reached.
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    RunFor(0.25);

    dimmer->Hide();
    RunFor(0.1);
    EXPECT_TRUE(dimmer->sceneObject().activeSelf());
    // Completes the 0.25 fade, after which the object is switched off.
    RunFor(0.15);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(dimmer->sceneObject().activeSelf());
}

}  // namespace
}  // namespace lawn
