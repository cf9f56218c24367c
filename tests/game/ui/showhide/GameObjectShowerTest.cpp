/*
 * Checks a shower that works on an object's scale alone: Show swells it past its initial size and
 * settles, Hide shrinks it to zero and then deactivates it, and the Now forms do the same in one
 * step.
 */
#include "game/ui/showhide/GameObjectShower.h"

#include <gtest/gtest.h>

#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/game/ui/showhide/ShowHideTestSupport.h"

namespace lawn {
namespace {

using engine::Vector3;

class GameObjectShowerTest : public testing::ShowHideFixture {
protected:
    GameObjectShowerTest() {
        object = Root("Model");
        // Set before the component is added, so that this is the scale it takes as the initial
        // one.
        object->transform().SetLocalScale({2, 1, 2});
        shower = object->AddComponent<GameObjectShower>();
    }
    Vector3 Scale() const { return object->transform().localScale(); }

    engine::SceneObject* object = nullptr;
    GameObjectShower* shower = nullptr;
};

TEST_F(GameObjectShowerTest, ShowPopsAndSettlesOnTheInitialScale) {
    shower->showAlwaysFromZero = true;
    shower->Show(0.3f);
    EXPECT_EQ(Scale(), Vector3::Zero());
    // The duration covers the growth to 1.2 times the initial scale; settling takes another 0.3 s,
    // so the show lasts 0.6 s.
    Step(0.3f);
    EXPECT_EQ(Scale(), Vector3(2.4f, 1.2f, 2.4f));
    Step(0.3f);
    EXPECT_EQ(Scale(), Vector3(2, 1, 2));
    EXPECT_FALSE(engine::Tweens::IsTweening(shower->InstanceId()));
}

TEST_F(GameObjectShowerTest, HideShrinksToNothingThenDeactivates) {
    shower->Hide(0.3f);
    Step(0.15f);
    EXPECT_TRUE(object->activeSelf());
    Step(0.15f);
    EXPECT_EQ(Scale(), Vector3::Zero());
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(GameObjectShowerTest, ShowNowRestoresTheInitialScale) {
    shower->HideNow();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(Scale(), Vector3::Zero());
    shower->ShowNow();
    EXPECT_TRUE(object->activeSelf());
    // ShowNow returns to the initial scale here, unlike CanvasGroupFader, whose ShowNow sets a
    // scale of one.
    EXPECT_EQ(Scale(), Vector3(2, 1, 2));
}

}  // namespace
}  // namespace lawn
