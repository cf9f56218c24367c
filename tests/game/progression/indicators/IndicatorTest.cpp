/*
 * Puts indicators in a small scene and checks the label text, heading, icon visibility and image
 * colours they end up with. Each test builds an inactive indicator with its parts wired, activates
 * it, gives it a target transform and runs frames before reading the label. Hiding the icons
 * through a null target or a starting countdown is checked before any frame runs, since those
 * changes have to be immediate. The last test also wires in a choice giver, whose events stop and
 * release the indicator.
 */
#include "game/progression/indicators/Indicator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/timers/TimerRealtime.h"
#include "game/progression/choices/ChoiceGiverSpawner.h"
#include "game/progression/indicators/IndicatorToChoice.h"
#include "game/ui/showhide/CanvasGroupFader.h"
#include "tests/game/core/services/ServicesTestSupport.h"
#include "tests/game/progression/boosters/BoosterTestSupport.h"
#include "tests/game/ui/PanelTestSupport.h"

namespace lawn {
namespace {

using engine::Vector3;

class IndicatorTest : public test::PanelFixture {
protected:
    // An inactive indicator at the origin whose icons stand `iconsOffset` away from it.
    template <class T = IndicatorToChoice>
    T* MakeIndicator(Vector3 iconsOffset = {}, float radius = 0.0f) {
        // The root starts inactive so that the icons, label and radius are assigned before
        // activation. Activation is left to the test, which can first add images or a spawner.
        engine::SceneObject* root = scene->CreateRoot("Indicator", false);
        T* indicator = root->AddComponent<T>();
        engine::SceneObject* icons = Panel("Icons");
        icons->transform().SetParent(&root->transform(), false);
        // The offset is set after parenting, so it is relative to the root and turns with the
        // indicator.
        icons->transform().SetLocalPosition(iconsOffset);
        icons->SetActive(true);
        indicator->icons = icons->AddComponent<CanvasGroupFader>();
        indicator->icons->canvasGroup = &Group(*icons);
        // The arrow is the first child of the icons; the colour test finds it through GetChild(0).
        icons->CreateChild("Arrow")->AddComponent<engine::Image>();
        indicator->distanceText = root->CreateChild("Distance")->AddComponent<engine::Label>();
        indicator->targetRadius = radius;
        return indicator;
    }
    engine::Transform* Target(Vector3 position) {
        engine::SceneObject* target = scene->CreateRoot("Target");
        target->transform().SetPosition(position);
        return &target->transform();
    }
};

TEST_F(IndicatorTest, ShowsTheFlatDistanceLeftAsWholeMetresAndTurnsTowardsTheTarget) {
    struct Case {
        Vector3 target;
        float radius;
        const char* text;
    };
    // For the third case the flat distance is sqrt(9 + 16) = 5, less the radius 2 gives 3. In the
    // last case 1 - 2 is negative and must show as 0, not as -1.
    const Case cases[] = {
        {{0.0f, 0.0f, 12.4f}, 0.0f, "12m"},
        {{0.0f, 30.0f, 5.0f}, 0.0f, "5m"},    // height does not count
        {{3.0f, 0.0f, 4.0f}, 2.0f, "3m"},     // the radius is taken off
        {{1.0f, 0.0f, 0.0f}, 2.0f, "0m"},     // within the radius
    };
    for (const Case& c : cases) {
        IndicatorToChoice* indicator = MakeIndicator({}, c.radius);
        indicator->sceneObject().SetActive(true);
        indicator->SetTarget(Target(c.target));
        Frames(1);
        EXPECT_EQ(indicator->distanceText->text(), c.text);
        // The indicator stands at the origin, so the target position without its height is also
        // the direction to it. Dividing by the length gives the unit heading, (0.6, 0, 0.8) for
        // the target (3, 0, 4). A case with a target straight above the origin would divide by
        // zero here.
        Vector3 flat{c.target.x, 0.0f, c.target.z};
        Vector3 forward = indicator->transform().forward();
        EXPECT_NEAR(forward.x, flat.x / flat.Magnitude(), 1e-4f);
        EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
        EXPECT_NEAR(forward.z, flat.z / flat.Magnitude(), 1e-4f);
    }
}

// The icons hide by their own distance to the target, not by the indicator's.
TEST_F(IndicatorTest, IconsFartherFromTheTargetThanTheIndicatorStayShownAtZeroMetres) {
    // The indicator is 1 from the target, inside the radius of 2, so the label reads 0m. The icons
    // stand at z = -3, which is 4 away and outside the radius.
    IndicatorToChoice* indicator = MakeIndicator({0.0f, 0.0f, -3.0f}, 2.0f);
    indicator->sceneObject().SetActive(true);
    // Hiding first means that the shown state below can only come from the step.
    indicator->icons->HideNow();
    indicator->SetTarget(Target({0.0f, 0.0f, 1.0f}));
    Frames(1);
    EXPECT_EQ(indicator->distanceText->text(), "0m");
    EXPECT_TRUE(indicator->Icons()->IsShown());

    // With its heading still along +z, the indicator at z = 3 carries the icons to z = 0, 1 away
    // from the target. A half turn towards the target would swing them to z = 6, 5 away, so the
    // expectation relies on their distance as it is before that turn.
    indicator->transform().SetPosition({0.0f, 0.0f, 3.0f});  // the icons come within reach
    Frames(1);
    EXPECT_FALSE(indicator->Icons()->IsShown());
}

TEST_F(IndicatorTest, ANullTargetHidesTheIconsAtOnceAndStopsTheSteps) {
    IndicatorToChoice* indicator = MakeIndicator();
    indicator->sceneObject().SetActive(true);
    indicator->SetTarget(Target({0.0f, 0.0f, 7.0f}));
    Frames(1);
    ASSERT_TRUE(indicator->Icons()->IsShown());
    indicator->SetTarget(nullptr);
    EXPECT_FALSE(indicator->Icons()->IsShown());
    EXPECT_FLOAT_EQ(indicator->Icons()->canvasGroup->alpha(), 0.0f);
    // Further frames must neither clear the last text nor bring the icons back.
    Frames(2);
    EXPECT_EQ(indicator->distanceText->text(), "7m");
    EXPECT_FALSE(indicator->Icons()->IsShown());
}

TEST_F(IndicatorTest, SetColorColoursTheImagesThatWereActiveWhenItWasCreated) {
    IndicatorToChoice* indicator = MakeIndicator();
    // All three images exist before activation. What sets the third apart is that it sits below an
    // inactive object.
    auto* own = indicator->sceneObject().AddComponent<engine::Image>();
    engine::SceneObject* hidden = indicator->sceneObject().CreateChild("Hidden");
    hidden->SetActive(false);
    auto* hiddenImage = hidden->AddComponent<engine::Image>();
    indicator->sceneObject().SetActive(true);
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    indicator->SetColor(red);
    EXPECT_EQ(own->color(), red);
    EXPECT_EQ(indicator->Icons()->sceneObject().transform().GetChild(0)->sceneObject().GetComponent<engine::Image>()->color(),
              red);
    EXPECT_NE(hiddenImage->color(), red);
}

// While the giver counts down the arrow keeps its last state; its icons follow the giver.
TEST_F(IndicatorTest, AChoiceIndicatorStandsStillDuringTheGiversCountdown) {
    // The test drives the countdown by hand, setting the remaining seconds and raising OnFinished
    // itself.
    auto* timer = scene->CreateRoot("Timer", false)->AddComponent<TimerRealtime>();
    engine::SceneObject* giverObject = scene->CreateRoot("Giver", false);
    auto* giver = giverObject->AddComponent<ChoiceGiverSpawner>();
    giver->timer = timer;
    test::CountingEffects effects;
    test::ConstructWith(*giver, {&effects});
    giverObject->SetActive(true);

    IndicatorToChoice* indicator = MakeIndicator();
    indicator->spawner = giver;
    indicator->sceneObject().SetActive(true);
    engine::Transform* target = Target({0.0f, 0.0f, 9.0f});
    indicator->SetTarget(target);
    Frames(1);
    ASSERT_EQ(indicator->distanceText->text(), "9m");

    timer->CurrentRemainingTimeSeconds = 10.0f;
    giver->StartCountdown();
    EXPECT_FALSE(indicator->Icons()->IsShown());
    // Moving the target makes the check meaningful: an indicator that still stepped would read 20m
    // instead of 9m.
    target->SetPosition({0.0f, 0.0f, 20.0f});
    Frames(2);
    EXPECT_EQ(indicator->distanceText->text(), "9m");
    EXPECT_FALSE(indicator->Icons()->IsShown());

    timer->CurrentRemainingTimeSeconds = 0.0f;
    timer->OnFinished.Invoke();
    // The icons return with the event itself, while the label needs one more frame to catch up
    // with the moved target.
    EXPECT_TRUE(indicator->Icons()->IsShown());
    Frames(1);
    EXPECT_EQ(indicator->distanceText->text(), "20m");

    // Immediate destruction lets the listener counts be read straight away. Both must be zero, as
    // a handler left behind would outlive the indicator it belongs to.
    engine::DestroyImmediate(&indicator->sceneObject());
    EXPECT_EQ(giver->OnCountdownStarted.Count(), 0u);
    EXPECT_EQ(giver->OnReady.Count(), 0u);
}

}  // namespace
}  // namespace lawn
