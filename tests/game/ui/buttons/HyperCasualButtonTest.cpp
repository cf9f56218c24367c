/*
 * Tests the feedback of HyperCasualButton over time: scale and tint on press, release and lock,
 * the repeated clicks of a held button, and the idle shake. MakeButton builds a button with an
 * initial scale of 2 and a known colour, and Scale and Tilt read the rectangle of the button built
 * last. Touches are scripted and time is stepped in 1/128 s frames, so the tests can say in which
 * frame a click must come.
 */
#include "game/ui/buttons/HyperCasualButton.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/ui/buttons/ButtonTestSupport.h"

namespace lawn {
namespace {

using engine::Color;
using engine::Vector3;
using Lines = std::vector<std::string>;

constexpr Color kBase{0.2f, 0.4f, 0.6f, 1.0f};
constexpr Color kPressed{1.0f, 0.0f, 0.0f, 1.0f};

class HyperCasualButtonTest : public test::ButtonFixture {
protected:
    HyperCasualButtonTest() { button = MakeButton(); }

    // A button scaling its own rectangle (initial scale 2) and tinting its image.
    HyperCasualButton* MakeButton(bool activate = true) {
        // Replaces the fixture's rect and image, so after a second call the helpers describe the
        // new button. The one from the constructor stays in the scene.
        rect = MakeButtonObject();
        rect->SetLocalScale({2, 2, 2});
        image->SetColor(kBase);
        auto* made = rect->sceneObject().AddComponent<HyperCasualButton>();
        made->baseRect = rect;
        made->images = {image};
        made->pressedColor = kPressed;
        // With activate false, the caller can set more fields before the button initialises.
        if (activate) rect->sceneObject().SetActive(true);
        return made;
    }

    float Scale() const { return rect->localScale().x; }
    // Degrees away from the initial (identity) rotation.
    float Tilt() const { return engine::Quaternion::Angle(rect->localRotation(), engine::Quaternion::Identity()); }

    engine::RectTransform* rect = nullptr;
    HyperCasualButton* button = nullptr;
};

TEST_F(HyperCasualButtonTest, PressShrinksAndTintsReleaseOvershootsAndSettles) {
    EXPECT_TRUE(button->Color().Equals(kBase));
    device->TouchDown(0, 0, kCenter);
    Run(0.25);
    // The press multiplies the initial scale, so 2 becomes 1.7. The overshoot on release goes to
    // 2.3 in the same way.
    EXPECT_FLOAT_EQ(Scale(), 2 * 0.85f);
    EXPECT_TRUE(image->color().Equals(kPressed));

    device->TouchUp(0, 0, kCenter);
    float highest = 0.0f;
    // The peak is passed within these 20 frames, about 0.16 s. It can fall between two frames, so
    // the highest sample is compared with a tolerance.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        highest = std::max(highest, Scale());
    }
    EXPECT_NEAR(highest, 2 * 1.15f, 0.01f);
    EXPECT_TRUE(image->color().Equals(kBase));
    Run(0.2);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
}

TEST_F(HyperCasualButtonTest, FeedbackRunsWhileGameTimeIsPaused) {
    engine.time().SetTimeScale(0.0f);
    device->TouchDown(0, 0, kCenter);
    Run(0.25);
    EXPECT_FLOAT_EQ(Scale(), 2 * 0.85f);
}

TEST_F(HyperCasualButtonTest, ADraggedPressScalesBackWithoutOvershoot) {
    device->Drag(0, 0, kCenter, kCenter + engine::Vector2{40, 0}, 12);
    Frames(13);
    // The scale part-way through shrinking. From here it may rise to 2.0 but not above, unlike
    // after a click.
    float released = Scale();
    EXPECT_LT(released, 2.0f);
    float highest = released;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        highest = std::max(highest, Scale());
    }
    EXPECT_FLOAT_EQ(highest, 2.0f);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    EXPECT_TRUE(image->color().Equals(kBase));
}

TEST_F(HyperCasualButtonTest, LockingTintsAndIsAnnouncedOnlyOnAChange) {
    test::ButtonEvents seen(*button);
    // The second call finds the button locked already and adds no line, so the two pairs of calls
    // give two announcements in all.
    button->Deactivate();
    button->Deactivate();
    Run(0.25);
    EXPECT_TRUE(image->color().Equals(button->inactiveColor));
    button->Activate();
    button->Activate();
    Run(0.25);
    EXPECT_TRUE(image->color().Equals(kBase));
    EXPECT_EQ(seen.Take(), (Lines{"NonInteractive", "Interactive"}));
    // The base operation itself always announces.
    button->BaseButton::ToInteractive();
    EXPECT_EQ(seen.Take(), (Lines{"Interactive"}));
}

TEST_F(HyperCasualButtonTest, AButtonOutOfTheHierarchyTakesItsTintAtOnce) {
    rect->sceneObject().SetActive(false);
    // No frame runs before the check, so the tint must be in place when the call returns.
    button->Deactivate();
    EXPECT_TRUE(image->color().Equals(button->inactiveColor));
    button->Activate();
    EXPECT_TRUE(image->color().Equals(kBase));
}

TEST_F(HyperCasualButtonTest, ALockedTemplateButtonStartsLocked) {
    HyperCasualButton* locked = MakeButton(false);
    // The field has to be read before activation, because initialisation applies it.
    ReadFields(*locked, {{"isInteractive", false}});
    rect->sceneObject().SetActive(true);
    EXPECT_FALSE(locked->IsInteractive());
    Run(0.25);
    EXPECT_TRUE(image->color().Equals(locked->inactiveColor));
}

TEST_F(HyperCasualButtonTest, HoldToClickSpeedsUpAndEndsWithTheRelease) {
    button->IsHoldToClickEnabled = true;
    std::vector<double> clicks;
    double pressedAt = 0.0;
    auto downToken = button->OnClickDown.Subscribe([&] { pressedAt = Now(); });
    auto upToken = button->OnClickUp.Subscribe([&] { clicks.push_back(Now()); });
    device->TouchDown(0, 0, kCenter);
    // The six waits checked below add up to 1.1125 s, and coming up to a frame late each time
    // still keeps them within 1.2 s. After the first two, each wait is 0.01875 s shorter than the
    // last: 0.2, 0.18125, 0.1625 and so on.
    Run(1.2);
    // Each click comes in the first frame once its wait is over.
    const std::vector<double> waits{0.3, 0.2, 0.18125, 0.1625, 0.14375, 0.125};
    ASSERT_GE(clicks.size(), waits.size());
    double previous = pressedAt;
    for (std::size_t i = 0; i < waits.size(); ++i) {
        SCOPED_TRACE(i);
        // Each wait is measured from the click before it, so lateness does not add up. A click may
        // come up to one frame late but not early.
        EXPECT_GE(clicks[i] - previous, waits[i] - 1e-6);
        EXPECT_LT(clicks[i] - previous, waits[i] + test::kFrame + 1e-6);
        previous = clicks[i];
    }
    const std::size_t held = clicks.size();
    device->TouchUp(0, 0, kCenter);
    Frames(1);
    EXPECT_EQ(clicks.size(), held + 1);  // the release's own click
    Run(1.0);
    EXPECT_EQ(clicks.size(), held + 1);
}

TEST_F(HyperCasualButtonTest, TheRepeatSettlesAtItsFastestPace) {
    button->IsHoldToClickEnabled = true;
    std::vector<double> clicks;
    auto upToken = button->OnClickUp.Subscribe([&] { clicks.push_back(Now()); });
    device->TouchDown(0, 0, kCenter);
    Run(2.0);
    ASSERT_GE(clicks.size(), 12u);
    // The tenth wait is 0.2 - 8 * 0.01875 = 0.05 s, and it ends with the click at index 9. From
    // there on every gap is the shortest one, give or take a frame.
    for (std::size_t i = 9; i + 1 < clicks.size(); ++i) EXPECT_NEAR(clicks[i + 1] - clicks[i], 0.05, test::kFrame);
}

TEST_F(HyperCasualButtonTest, LockingDuringAHoldStopsTheRepeatAtOnce) {
    button->IsHoldToClickEnabled = true;
    int clicks = 0;
    auto upToken = button->OnClickUp.Subscribe([&] { ++clicks; });
    device->TouchDown(0, 0, kCenter);
    // Clicks fall at about 0.3 s and 0.5 s, and the next is due near 0.68 s, so the lock comes in
    // the middle of a wait.
    Run(0.6);
    EXPECT_EQ(clicks, 2);
    button->Deactivate();
    Run(1.0);
    EXPECT_EQ(clicks, 2);
    // The finger is still down, so unlocking alone must not resume the repeat.
    button->Activate();
    Run(1.0);
    EXPECT_EQ(clicks, 2);  // only a new press starts it again
}

TEST_F(HyperCasualButtonTest, WithoutHoldToClickAHeldButtonClicksOnceOnRelease) {
    int clicks = 0;
    auto upToken = button->OnClickUp.Subscribe([&] { ++clicks; });
    device->TouchDown(0, 0, kCenter);
    Run(1.0);
    EXPECT_EQ(clicks, 0);
    device->TouchUp(0, 0, kCenter);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(HyperCasualButtonTest, TheIdleShakeWobblesUntilPressedAndStopsWhenDisabled) {
    HyperCasualButton* shaking = MakeButton(false);
    shaking->IsShakeEnabled = true;
    rect->sceneObject().SetActive(true);
    // The shake starts after about a second of idling: nothing is to be seen at 0.9 s, and at 1.1
    // s the button is tilted.
    Run(0.9);
    EXPECT_LT(Tilt(), 0.01f);
    Run(0.2);
    EXPECT_GT(Tilt(), 0.5f);

    device->TouchDown(0, 0, kCenter);
    // Gives the interrupted wobble time to turn upright again.
    Run(0.5);
    EXPECT_LT(Tilt(), 0.01f);
    Run(1.5);
    EXPECT_LT(Tilt(), 0.01f);  // no shake while held

    device->TouchUp(0, 0, kCenter);
    // The idle wait starts anew with the release, so the tilt is back after the same 1.1 s.
    Run(1.1);
    EXPECT_GT(Tilt(), 0.5f);
    // Disabling has to restore rotation and scale within the call, as no frame runs before the
    // checks.
    rect->sceneObject().SetActive(false);
    EXPECT_LT(Tilt(), 0.01f);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
}

}  // namespace
}  // namespace lawn
