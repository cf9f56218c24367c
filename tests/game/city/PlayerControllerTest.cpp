// Taps on the city: opening, switching and closing office popups, and unpacking delivery boxes.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/city/CameraAgent.h"
#include "game/city/PlayerController.h"
#include "game/city/buildings/CharacterBoxTransformer.h"
#include "game/city/buildings/UpgradeableBuildingPopup.h"
#include "game/core/scenes/IUpdateProvider.h"
#include "game/ui/attract/AttractAnimationPopup.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "tests/game/city/buildings/BuildingTestSupport.h"
#include "tests/game/city/input/InputControllerStub.h"

namespace lawn::test {
namespace {

// Plays taps on a small city and checks which office is selected, which popup is open and whether
// a box is unpacked. A test places a release at a world point, which the camera turns into a
// screen position, and raises the update event; the controller then reads the input and casts
// against the building and character layers. Office selection carries over from one release to the
// next, so the order of steps matters. The layer numbers here become bit masks in the config, and
// the colliders must sit on the same layers to be hit.
constexpr int kBuildingsLayer = 8;
constexpr int kCharactersLayer = 9;

// Replaces the game's frame loop, so the controller runs exactly when a test raises the event.
class FakeUpdates : public IUpdateProvider {
public:
    engine::Event<>& OnUpdate() override { return onUpdate; }
    engine::Event<> onUpdate;
};

// Two offices, A with its first worker waiting in its box beside it and B further off, seen by a
// camera looking straight down on them.
class PlayerControllerTest : public OfficeFixture {
protected:
    PlayerControllerTest() {
        // Masks hold one bit per layer: layer 8 becomes 256 and layer 9 becomes 512. They must be
        // set before the controller's Initialize, which is when it takes them.
        configs.game.BuildingsLayer = 1 << kBuildingsLayer;
        configs.game.CharactersLayer = 1 << kCharactersLayer;
        engine::SceneObject* cameraObject = scene->CreateRoot("Main Camera");
        cameraObject->transform().SetPosition({0.0f, 40.0f, 5.0f});
        cameraObject->transform().SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        cameraObject->AddComponent<engine::Camera>();
        agent = cameraObject->AddComponent<CameraAgent>();
        cameraManager.Initialize(agent);

        a = AddTappableOffice();
        b = AddTappableOffice();
        b.factory->transform().SetPosition({-10.0f, 0.0f, 5.0f});
        Initialize(*a.factory);
        Initialize(*b.factory);
        // Unlocking gives A the first worker, whose box is fetched below. B stays without one.
        a.factory->Unlock();
        EnterPlay();
        Frames(1);
        box = TappableBox(*Mowers(*a.factory).at(0));

        ConstructWith(controller, {&input, &cameraManager, &configs, &updates});
        controller.Initialize();
    }

    // The collider is centred at height 1 and is 2 high, so it reaches from the office's base up
    // to 2. The attract animation does not start by itself, so finding it playing later means that
    // something triggered it.
    OfficeParts AddTappableOffice() {
        OfficeParts office = AddOffice();
        office.factory->sceneObject().layer = kBuildingsLayer;
        auto* collider = office.factory->sceneObject().AddComponent<engine::BoxCollider>();
        collider->center = {0.0f, 1.0f, 0.0f};
        collider->size = {3.0f, 2.0f, 3.0f};
        office.factory->model->sceneObject().AddComponent<AttractAnimationPopup>()->autoPlay = false;
        return office;
    }

    // The fixture's workers come from an inactive template; casts see only active colliders.
    static CharacterBoxTransformer* TappableBox(TestMower& mower) {
        mower.sceneObject().SetActive(true);
        CharacterBoxTransformer* found = mower.BoxTransformer;
        found->sceneObject().layer = kCharactersLayer;
        found->sceneObject().AddComponent<engine::SphereCollider>()->radius = 0.5f;
        return found;
    }

    // A new box drops in from above before it can be tapped.
    void WaitForTheBoxToLand() {
        engine::Vector3 before = OnBox();
        for (int i = 0; i < 600; ++i) {
            Frames(1);
            if (OnBox() == before) return;
            before = OnBox();
        }
        FAIL() << "the box never landed";
    }

    engine::Vector3 ScreenOf(engine::Vector3 world) const { return agent->GetWorldToScreenPoint(world); }

    // One frame of the controller with a release at `world`.
    void ReleaseAt(engine::Vector3 world, bool swipe = false) {
        input.frame = {};
        input.frame.pointerUp = true;
        input.frame.swipePerformed = swipe;
        input.frame.pointerPosition = ScreenOf(world);
        updates.onUpdate.Invoke();
    }

    static bool Open(const OfficeParts& office) { return office.popup->IsShown(); }
    static bool Popped(const OfficeParts& office) {
        return office.factory->model->sceneObject().GetComponent<AttractAnimationPopup>()->IsPlaying();
    }

    engine::Vector3 OnA() const { return a.factory->transform().position(); }
    engine::Vector3 OnB() const { return b.factory->transform().position(); }
    engine::Vector3 OnBox() const { return box->transform().position(); }
    // A point well away from both offices, so a release there hits no building.
    static engine::Vector3 OnGround() { return {0.0f, 0.0f, -20.0f}; }

    CameraAgent* agent = nullptr;
    OfficeParts a;
    OfficeParts b;
    CharacterBoxTransformer* box = nullptr;
    InputControllerStub input;
    FakeUpdates updates;
    // Declared last and therefore destroyed first, while the input and update objects it was given
    // still exist.
    PlayerController controller;
};

// A tap on the selected office closes it, and a tap on another one closes the first and opens the
// second. A swipe ending on an office changes nothing, so B stays selected after the swipe onto A.
// A ground tap with nothing open must be harmless.
TEST_F(PlayerControllerTest, TapsOpenSwitchAndCloseThePopups) {
    struct Step {
        const char* what;
        engine::Vector3 at;
        bool swipe;
        UpgradeableBuilding* selected;
        bool aOpen, bOpen;
    };
    // The steps share one controller, so each expects the state its predecessor left and they
    // cannot be reordered freely.
    const Step steps[] = {
        {"tap A", OnA(), false, a.factory, true, false},
        {"tap A again", OnA(), false, nullptr, false, false},
        {"tap A", OnA(), false, a.factory, true, false},
        {"tap B", OnB(), false, b.factory, false, true},
        {"swipe onto A", OnA(), true, b.factory, false, true},
        {"tap the ground", OnGround(), false, nullptr, false, false},
        {"tap the ground again", OnGround(), false, nullptr, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ReleaseAt(step.at, step.swipe);
        EXPECT_EQ(controller.CurrentUpgradeableBuilding(), step.selected);
        EXPECT_EQ(Open(a), step.aOpen);
        EXPECT_EQ(Open(b), step.bOpen);
    }
    EXPECT_TRUE(Popped(a));
    EXPECT_TRUE(Popped(b));
}

// A release over the open popup's own button must not count as a tap on the city behind it. Ground
// would close A, B would switch to B, and A would toggle itself shut, yet all three leave A open.
TEST_F(PlayerControllerTest, AReleaseOnTheOpenPopupsUpgradeButtonKeepsItOpen) {
    ReleaseAt(OnA());
    ASSERT_EQ(controller.CurrentUpgradeableBuilding(), a.factory);
    engine::RaycastResult onButton;
    onButton.gameObject = &a.button->sceneObject();
    input.clicked = {onButton};
    for (engine::Vector3 at : {OnGround(), OnB(), OnA()}) {
        ReleaseAt(at);
        EXPECT_EQ(controller.CurrentUpgradeableBuilding(), a.factory);
        EXPECT_TRUE(Open(a));
        EXPECT_FALSE(Open(b));
    }
    // Another popup's button does not count.
    onButton.gameObject = &b.button->sceneObject();
    // The same ground release now closes A, which shows that the button's owner matters and not
    // merely that some button was hit.
    input.clicked = {onButton};
    ReleaseAt(OnGround());
    EXPECT_EQ(controller.CurrentUpgradeableBuilding(), nullptr);
}

// Unlike offices, boxes also open at the end of a swipe. The box stands beside A, so the null
// selection shows that the release was not also taken as a tap on the office.
TEST_F(PlayerControllerTest, ABoxOpensOnAnyReleaseOverIt) {
    struct Case {
        const char* what;
        bool swipe;
    };
    for (const Case& c : {Case{"a tap", false}, Case{"the end of a swipe", true}}) {
        SCOPED_TRACE(c.what);
        // A new worker in its box takes the place of the last one.
        box->sceneObject().layer = 0;
        // The old box has just been moved to layer 0, outside the characters mask, so the cast can
        // only find the new one. The new worker is the last in the list.
        a.factory->SpawnNewCharacter();
        box = TappableBox(*Mowers(*a.factory).back());
        // Aiming needs a box at rest, as its position is read once for the release. The wrapper
        // stops the test if the helper gave up.
        ASSERT_NO_FATAL_FAILURE(WaitForTheBoxToLand());
        ASSERT_FALSE(box->IsUnpacked());
        ReleaseAt(OnBox(), c.swipe);
        EXPECT_TRUE(box->IsUnpacked());
        EXPECT_EQ(controller.CurrentUpgradeableBuilding(), nullptr);
    }
}

// While disabled, neither an office nor a box reacts. After enabling, the same tap on A works, so
// the silence came from being disabled and not from a missed target.
TEST_F(PlayerControllerTest, NothingHappensWhileDisabledOrWithoutARelease) {
    controller.Disable();
    ReleaseAt(OnA());
    ReleaseAt(OnBox());
    EXPECT_EQ(controller.CurrentUpgradeableBuilding(), nullptr);
    EXPECT_FALSE(box->IsUnpacked());

    controller.Enable();
    ReleaseAt(OnA());
    // Edits the frame by hand because ReleaseAt would set the release flag. The pointer is over
    // the ground, where a real release would close A, so A staying selected shows that the flag is
    // respected.
    input.frame.pointerUp = false;
    input.frame.pointerPosition = ScreenOf(OnGround());
    updates.onUpdate.Invoke();
    EXPECT_EQ(controller.CurrentUpgradeableBuilding(), a.factory);
}

// Enabled from its creation, the controller gets its layer masks only with Initialize.
TEST_F(PlayerControllerTest, AReleaseBeforeInitializeIsIgnored) {
    PlayerController fresh;
    ConstructWith(fresh, {&input, &cameraManager, &configs, &updates});
    // Both controllers listen to the same update event. The fixture's one selects A, which proves
    // that the release was valid and that only the uninitialized controller ignored it.
    ReleaseAt(OnA());
    EXPECT_EQ(fresh.CurrentUpgradeableBuilding(), nullptr);
    EXPECT_EQ(controller.CurrentUpgradeableBuilding(), a.factory);
}

}  // namespace
}  // namespace lawn::test
