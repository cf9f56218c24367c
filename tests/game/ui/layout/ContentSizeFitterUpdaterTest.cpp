/*
 * Checks when the updater refits a label: straight away on ForceUpdate, and on eight successive
 * frames after ForceUpdateNextFrame. The fixture hangs a label with a horizontally fitted rect
 * under the panel that holds the updater. The tests change the label's text or margin, then
 * compare the rect's width with the label's preferred width.
 */
#include "game/ui/layout/ContentSizeFitterUpdater.h"

#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Label.h"
#include "tests/game/ui/views/WidgetTestSupport.h"

namespace lawn {
namespace {

// A component that only hosts routines.
class Host : public engine::Component {};

class ContentSizeFitterUpdaterTest : public test::WidgetTest {
protected:
    // The scene comes from the base class, so it exists by the time this initialiser adds the Host
    // the runner is built on.
    ContentSizeFitterUpdaterTest() : runner(*scene->CreateRoot("Runner")->AddComponent<Host>()) {
        // A margin set in code marks no layout: nothing lays the label out but the updater.
        engine::RectTransform* panel = Root("Panel");
        labelRect = Child(*panel, "Label");
        label = labelRect->sceneObject().AddComponent<engine::Label>();
        label->enableWordWrapping = false;
        auto* fitter = labelRect->sceneObject().AddComponent<engine::ContentSizeFitter>();
        fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
        updater = panel->sceneObject().AddComponent<ContentSizeFitterUpdater>();
        updater->forceUpdate = true;
        test::InjectInto(*updater, static_cast<ICoroutineRunner*>(&runner));
    }
    float Width() const { return labelRect->sizeDelta().x; }
    // A wider label for each frame.
    void Grow() { label->margin.x += 5.0f; }

    test::RoutineRunnerStub runner;
    engine::RectTransform* labelRect = nullptr;
    engine::Label* label = nullptr;
    ContentSizeFitterUpdater* updater = nullptr;
};

TEST_F(ContentSizeFitterUpdaterTest, ForceUpdateRebuildsTheFittersAtOnce) {
    label->SetText("Hello");
    updater->ForceUpdate();
    EXPECT_FLOAT_EQ(Width(), label->preferredWidth());
}

TEST_F(ContentSizeFitterUpdaterTest, TheNextFrameFormRebuildsOnEachOfTheEightFramesAfterTheCall) {
    Grow();
    float before = Width();
    updater->ForceUpdateNextFrame();
    EXPECT_FLOAT_EQ(Width(), before);
    for (int frame = 1; frame <= 8; ++frame) {
        SCOPED_TRACE(frame);
        Grow();
        Frame();
        EXPECT_FLOAT_EQ(Width(), label->preferredWidth());
    }
    // A ninth frame: the margin grew by 5 again, yet the rect keeps the width of the eighth, so it
    // falls short of the preferred width.
    Grow();
    Frame();
    EXPECT_LT(Width(), label->preferredWidth());
}

}  // namespace
}  // namespace lawn
