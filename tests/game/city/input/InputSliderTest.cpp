/*
 * Feeds a slider and a joystick scripted pointer frames and checks the axis each one reports. Both
 * sit on one scene object and read the same input stub, so Frame sets the pointer state there and
 * steps the scene once before a test looks at an axis. What a component remembers carries from
 * frame to frame, so the order of calls inside a test matters. The two-touch test also presses
 * touches on the device, apart from the stub's pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/city/InputJoyStick.h"
#include "game/city/InputSlider.h"
#include "tests/game/city/camera/CameraRigTestSupport.h"
#include "tests/game/city/input/InputControllerStub.h"

namespace lawn {
namespace {

// The stub projects a screen point to itself, so the pointer positions below are the local
// positions the slider sees. Defaults: speed 3, smoothness 0.25.
class InputSliderTest : public test::CameraRigFixture {
protected:
    InputSliderTest() {
        // Starts inactive and is switched on last, once both components have their dependencies.
        engine::SceneObject* object = scene.CreateRoot("Services", false);
        slider = object->AddComponent<InputSlider>();
        joystick = object->AddComponent<InputJoyStick>();
        test::ConstructWith(*slider, {&input, &manager});
        test::ConstructWith(*joystick, {&input, &manager});
        object->SetActive(true);
    }

    enum class Phase { None, Down, Held, Up };
    void Frame(Phase phase, engine::Vector3 position = {}) {
        // Clears the whole frame first, so a press or release lasts for one step only.
        input.frame = {};
        input.frame.pointerDown = phase == Phase::Down;
        input.frame.pointerHeld = phase == Phase::Held;
        input.frame.pointerUp = phase == Phase::Up;
        input.frame.pointerPosition = position;
        Step();
    }

    test::InputControllerStub input;
    InputSlider* slider = nullptr;
    InputJoyStick* joystick = nullptr;
};

TEST_F(InputSliderTest, DragJumpRestAndRelease) {
    struct Row {
        std::string what;
        Phase phase;
        engine::Vector3 position;
        float axisX;
    };
    const float first = 0.6f * 0.25f;         // d 0.2 x speed 3, a quarter of the way
    const float rested = first * 0.75f;       // no movement: decays by 1 - smoothness
    const float resumed = rested + (0.6f - rested) * 0.25f;
    // One slider plays the rows in order, each starting from the axis and point the row before
    // left. The axis goes 0.15, 0.1125, stays there over the jump from 1.2 to 3, then reaches
    // 0.1125 + 0.4875 x 0.25 = 0.234375.
    const std::vector<Row> rows = {
        {"down remembers the point", Phase::Down, {1, 1, 0}, 0.0f},
        {"a drag step", Phase::Held, {1.2f, 1, 0}, first},
        {"the finger rests", Phase::Held, {1.2f, 1, 0}, rested},
        {"a jump over one unit is ignored", Phase::Held, {3, 1, 0}, rested},
        {"the drag goes on from the jump", Phase::Held, {3.2f, 1, 0}, resumed},
        {"release zeroes the axis", Phase::Up, {3.2f, 1, 0}, 0.0f},
        {"a hold without a down first only takes the point", Phase::Held, {5, 1, 0}, 0.0f},
    };
    for (const Row& row : rows) {
        Frame(row.phase, row.position);
        EXPECT_NEAR(slider->Axis().x, row.axisX, 1e-6) << row.what;
        EXPECT_NEAR(slider->Axis().y, 0.0f, 1e-6) << row.what;
    }
}

TEST_F(InputSliderTest, ASecondTouchStopsAndZeroesIt) {
    Frame(Phase::Down, {1, 1, 0});
    Frame(Phase::Held, {1.2f, 1.2f, 0});
    ASSERT_GT(slider->Axis().y, 0.0f);

    device->TouchDown(0, 0, kScene);
    device->TouchDown(0, 1, kUI);
    Frame(Phase::Held, {1.4f, 1.4f, 0});
    EXPECT_EQ(slider->Axis(), engine::Vector3::Zero());
    device->TouchUp(0, 1, kUI);
    Frame(Phase::Held, {1.4f, 1.4f, 0});  // the lifted finger still counts in its Ended frame
    Frame(Phase::Held, {1.4f, 1.4f, 0});
    EXPECT_EQ(slider->Axis(), engine::Vector3::Zero()) << "the lost point is taken again, not dragged from";
    Frame(Phase::Held, {1.6f, 1.4f, 0});
    // A drag of 0.2 from the retaken point, starting at a zero axis: 0.2 x 3 x 0.25.
    EXPECT_NEAR(slider->Axis().x, 0.15f, 1e-6);
}

// Radius 1: the axis reaches full length at one unit, and the base trails a finger beyond it.
TEST_F(InputSliderTest, TheJoystickAxis) {
    Frame(Phase::Down, {2, 2, 0});
    Frame(Phase::Held, {2.5f, 2, 0});
    EXPECT_NEAR(joystick->GetAxis().x, 0.5f, 1e-6);
    // Three units from the base at 2: the length is capped at 1 and the base is pulled to 5 - 1 =
    // 4, so 3.5 then lies half a unit behind it.
    Frame(Phase::Held, {5, 2, 0});
    EXPECT_NEAR(joystick->GetAxis().x, 1.0f, 1e-6);
    Frame(Phase::Held, {3.5f, 2, 0});
    EXPECT_NEAR(joystick->GetAxis().x, -0.5f, 1e-6) << "the base moved to 4";
    Frame(Phase::Up);
    EXPECT_EQ(joystick->GetAxis(), engine::Vector2::Zero());
}

}  // namespace
}  // namespace lawn
