/*
 * Tests when the joystick's two parts are visible and what happens on release. The fixture builds
 * it on an inactive object, so a test can set alwaysVisible before activating it. Presses and
 * releases come from a stub input that keeps its values until they are changed.
 */
#include "game/ui/views/JoystickUI.h"

#include <gtest/gtest.h>

#include "game/city/ICameraManager.h"
#include "game/city/IInputJoyStick.h"
#include "game/ui/IUIFactory.h"
#include "tests/game/city/input/InputControllerStub.h"
#include "tests/game/ui/views/WidgetTestSupport.h"

namespace lawn {
namespace {

class JoystickUITest : public test::WidgetTest {
protected:
    JoystickUITest() {
        engine::RectTransform* rect = Root("Joystick");
        rect->sceneObject().SetActive(false);
        outline = Child(*rect, "Outline");
        point = Child(*rect, "Point");
        joystick = rect->sceneObject().AddComponent<JoystickUI>();
        joystick->outline = outline;
        joystick->point = point;
        // Only the input is real; the other three dependencies are null, so a test that reaches
        // them has to supply them. The casts tell the injection which interface each pointer
        // stands for.
        test::InjectInto(*joystick, static_cast<IInputJoyStick*>(nullptr), static_cast<IUIFactory*>(nullptr),
                         static_cast<IInputController*>(&input), static_cast<ICameraManager*>(nullptr));
    }
    // Both parts must be active, so EXPECT_FALSE(Visible()) also passes when only one of them is
    // hidden.
    bool Visible() const { return outline->sceneObject().activeSelf() && point->sceneObject().activeSelf(); }
    void FrameWith(bool downOnScene, bool up) {
        input.frame.pointerDownOnScene = downOnScene;
        input.frame.pointerUp = up;
        Frame();
    }

    test::InputControllerStub input;
    engine::RectTransform* outline = nullptr;
    engine::RectTransform* point = nullptr;
    JoystickUI* joystick = nullptr;
};

TEST_F(JoystickUITest, AHiddenJoystickAppearsWhileTheFingerIsOnTheCity) {
    joystick->sceneObject().SetActive(true);
    EXPECT_FALSE(Visible());
    FrameWith(true, false);
    EXPECT_TRUE(Visible());
    // No new press and no release: the finger is still down, so the joystick stays.
    FrameWith(false, false);
    EXPECT_TRUE(Visible());
    FrameWith(false, true);
    EXPECT_FALSE(Visible());
}

TEST_F(JoystickUITest, AnAlwaysVisibleJoystickGoesBackToItsPlaceOnRelease) {
    joystick->alwaysVisible = true;
    joystick->sceneObject().SetActive(true);
    Frame();
    EXPECT_TRUE(Visible());
    // Moves the point away from its place, so that its return to zero on release can be seen.
    point->SetAnchoredPosition({30.0f, 40.0f});
    FrameWith(false, true);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(point->anchoredPosition(), engine::Vector2::Zero());
    // The stub would otherwise report a release in each of the following frames; clearing it
    // leaves a single release to animate.
    input.frame.pointerUp = false;
    RunFor(0.1);
    EXPECT_GT(point->localScale().x, 1.0f);  // the pop
    RunFor(0.3);
    EXPECT_FLOAT_EQ(point->localScale().x, 1.0f);
}

}  // namespace
}  // namespace lawn
