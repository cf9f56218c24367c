/*
 * Checks a fader that scales a panel and changes its canvas group's alpha together. A given
 * duration covers the growth or the shrinking, the alpha is done after four fifths of it, and a
 * show adds a second stretch of equal length to settle. The instant forms set both values without
 * a tween.
 */
#include "game/ui/showhide/CanvasGroupFader.h"

#include <gtest/gtest.h>

#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/game/ui/showhide/ShowHideTestSupport.h"

namespace lawn {
namespace {

using engine::Vector3;

class CanvasGroupFaderTest : public testing::ShowHideFixture {
protected:
    CanvasGroupFaderTest() {
        object = Root("Panel", false);
        // An uneven scale, set before the object is activated, tells a return to the initial scale
        // apart from a return to one.
        object->transform().SetLocalScale({2, 1, 2});
        group = object->AddComponent<engine::CanvasGroup>();
        fader = object->AddComponent<CanvasGroupFader>();
        fader->canvasGroup = group;
        object->SetActive(true);
    }
    Vector3 Scale() const { return object->transform().localScale(); }

    engine::SceneObject* object = nullptr;
    engine::CanvasGroup* group = nullptr;
    CanvasGroupFader* fader = nullptr;
};

TEST_F(CanvasGroupFaderTest, ShowPopsPastTheInitialScaleAndTakesTwiceTheDuration) {
    fader->HideNow();
    fader->Show(0.2f);
    EXPECT_TRUE(object->activeSelf());
    // 0.16 s is 80% of 0.2 s, when the alpha is already full. At 0.2 s the scale peaks at 1.2
    // times the initial one, and at 0.4 s it is back.
    Step(0.16f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    Step(0.04f);
    EXPECT_EQ(Scale(), Vector3(2.4f, 1.2f, 2.4f));
    EXPECT_TRUE(engine::Tweens::IsTweening(fader->InstanceId()));
    Step(0.2f);
    EXPECT_EQ(Scale(), Vector3(2, 1, 2));
    EXPECT_FALSE(engine::Tweens::IsTweening(fader->InstanceId()));
}

TEST_F(CanvasGroupFaderTest, HideShrinksAndFadesThenDeactivates) {
    fader->Hide(0.5f);
    // Again 80%: the alpha reaches zero at 0.4 s, but the object stays active until the scale is
    // gone at 0.5 s.
    Step(0.4f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_GT(Scale().x, 0.0f);
    EXPECT_TRUE(object->activeSelf());
    Step(0.1f);
    EXPECT_EQ(Scale(), Vector3::Zero());
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(CanvasGroupFaderTest, ShowFromZeroRestartsTheScaleButKeepsTheAlpha) {
    fader->showAlwaysFromZero = true;
    group->SetAlpha(0.5f);
    fader->Show(0.2f);
    EXPECT_EQ(Scale(), Vector3::Zero());
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    // Half of the 0.16 s alpha fade, which set out from 0.5 and not from zero.
    Step(0.08f);
    EXPECT_GT(group->alpha(), 0.5f);
    EXPECT_LT(group->alpha(), 1.0f);
}

TEST_F(CanvasGroupFaderTest, ShowNowUsesUnitScaleRatherThanTheInitialOne) {
    fader->HideNow();
    EXPECT_EQ(Scale(), Vector3::Zero());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    fader->ShowNow();
    EXPECT_EQ(Scale(), Vector3::One());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(object->activeSelf());
}

}  // namespace
}  // namespace lawn
