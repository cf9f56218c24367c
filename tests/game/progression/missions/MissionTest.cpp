// A mission's target: the quest camera on it and the target window, until the player taps the
// scene or the window's Next button.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/city/VirtualCamera.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/core/services/ServicesLocator.h"
#include "game/progression/MissionsManager.h"
#include "game/progression/missions/GetExperienceMissionConfig.h"
#include "game/progression/missions/Mission.h"
#include "game/ui/HUD.h"
#include "game/ui/UI.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/windows/QuestTargetWindow.h"
#include "tests/game/progression/missions/MissionTestSupport.h"
#include "tests/game/ui/UiStubs.h"

namespace lawn::test {
namespace {

using ::testing::ElementsAre;

// A mission with no work of its own: its target is whatever transform the test passes in, so a
// test can drive the showing of the target without any step being counted.
class TargetMission : public Mission {
public:
    TargetMission(MissionConfig* config, engine::Transform* target) : Mission(config), target(target) {}

protected:
    // The co_return is what makes this body a coroutine; the routine ends without counting a step.
    engine::Routine MissionProgress() override { co_return; }
    engine::Transform* GetCurrentTarget() override { return target; }

private:
    engine::Transform* target;
};

// Keeps the ids of the selected cameras in call order, so a test can check both which camera was
// chosen and how often. The quest camera is the one object it hands out; asking for any other id
// gives null.
class RecordingCameras : public StubCameraManager {
public:
    void SelectVirtualCamera(VirtualCameraId id) override { selected.push_back(id); }
    VirtualCamera* GetVirtualCamera(VirtualCameraId id) const override {
        return id == VirtualCameraId::Quest ? quest : nullptr;
    }
    VirtualCamera* quest = nullptr;
    std::vector<VirtualCameraId> selected;
};

class MissionTargetTest : public MissionChainFixture {
protected:
    MissionTargetTest() {
        // Relies on the base fixture's constructor having already put a UI into the fake factory;
        // the cast result is dereferenced unchecked.
        lawn::UI& ui = *dynamic_cast<FakeUIFactory*>(hierarchy.locator->GetService<IUIFactory>())->ui;
        window = ui.sceneObject().CreateChild("QuestTarget", false)->AddComponent<QuestTargetWindow>();
        engine::SceneObject* next = window->sceneObject().CreateChild("Next");
        engine::RectTransform::Ensure(*next);
        next->AddComponent<engine::Image>();
        window->NextButton = next->AddComponent<HyperCasualButton>();
        ui.QuestTargetWindow = window;
        hud = ui.HUD;
        cameras.quest = scene->CreateRoot("QuestCamera", false)->AddComponent<VirtualCamera>();
        target = &scene->CreateRoot("Target")->transform();
    }

    // Each call also appends a config to the chain, so two calls leave two entries with the same
    // id. The fixture owns them, which keeps the config pointer inside the mission valid until the
    // test ends.
    std::shared_ptr<TargetMission> NewMission() {
        auto& config = AddMission<GetExperienceMissionConfig>(MissionId::ReachLevel2, 10);
        auto mission = std::make_shared<TargetMission>(&config, target);
        // The runner and the UI factory come from the locator, while the recording cameras and the
        // input stub belong to this fixture, so the test can see camera choices and feed in taps.
        ConstructWith<Mission>(*mission, {hierarchy.locator->GetService<ICoroutineRunner>(), manager, &cameras,
                                          hierarchy.locator->GetService<IUIFactory>(), &input, nullptr});
        return mission;
    }
    // The flag has to be up while a frame runs for the tap to be noticed, and goes down afterwards
    // so that later frames don't see a second tap.
    void PressScene() {
        input.frame.pointerDownOnScene = true;
        Frames(1);
        input.frame.pointerDownOnScene = false;
    }

    RecordingCameras cameras;
    InputControllerStub input;
    QuestTargetWindow* window = nullptr;
    lawn::HUD* hud = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(MissionTargetTest, TheTargetIsShownUntilASceneTapOrNextAndThePlayerCameraAndHudComeBack) {
    // Both ways back run on one fixture, so the second pass also shows that a target can be shown
    // again after the first showing ended. The record is cleared because it would still hold Quest
    // and Player from the first pass.
    for (bool byNext : {true, false}) {
        SCOPED_TRACE(byNext ? "Next" : "scene tap");
        cameras.selected.clear();
        auto mission = NewMission();
        mission->ShowTarget();
        EXPECT_EQ(cameras.quest->FollowTarget(), target);
        EXPECT_THAT(cameras.selected, ElementsAre(VirtualCameraId::Quest));
        EXPECT_TRUE(window->IsOpen());
        Frames(3);
        // Idle frames without a tap must not end the showing, nor select the quest camera again.
        EXPECT_THAT(cameras.selected, ElementsAre(VirtualCameraId::Quest));

        if (byNext)
            window->NextButton->OnClickUp.Invoke();
        else
            PressScene();
        // With Next no frame has run since the click, so the click itself has to bring the player
        // camera back; the scene tap has had the one frame inside PressScene.
        EXPECT_THAT(cameras.selected, ElementsAre(VirtualCameraId::Quest, VirtualCameraId::Player));
        EXPECT_TRUE(hud->IsOpen());
        EXPECT_FALSE(window->IsOpen());

        // The showing is over: neither way back does anything more.
        window->NextButton->OnClickUp.Invoke();
        PressScene();
        EXPECT_EQ(cameras.selected.size(), 2u);
    }
}

}  // namespace
}  // namespace lawn::test
