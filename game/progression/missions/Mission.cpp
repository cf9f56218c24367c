/*
 * Runs a mission as up to two independent routines. Start launches the derived class's
 * MissionProgress, which reports steps to the missions manager's data, so no step count is kept
 * here. ShowTarget moves the camera to a target and waits for a scene tap or the Next button, and
 * both ways out end in FinishTargetShowing. Construct must have run before either routine starts,
 * because the runner and manager pointers are null until then, and the mission must already be
 * owned by a shared pointer.
 */
#include "game/progression/missions/Mission.h"

#include <utility>

#include "game/analytics/IAnalyticsMediator.h"
#include "engine/log/Log.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "game/city/ICameraManager.h"
#include "game/city/IInputController.h"
#include "game/city/VirtualCamera.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/core/services/Injection.h"
#include "game/progression/IMissionsManager.h"
#include "game/progression/missions/MissionConfig.h"
#include "game/ui/HUD.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/windows/QuestTargetWindow.h"

namespace lawn {

void Mission::DescribeType(engine::TypeBuilder<Mission>& type) { DescribeConstruct(type, &Mission::Construct); }

Mission::Mission(MissionConfig* config) : config(config) {}

Mission::~Mission() = default;

void Mission::Construct(ICoroutineRunner* coroutineRunner, IMissionsManager* missionsManager,
                        ICameraManager* cameraManager, IUIFactory* uiFactory, IInputController* inputController,
                        IAnalyticsMediator* analyticsMediator) {
    this->coroutineRunner = coroutineRunner;
    this->missionsManager = missionsManager;
    this->cameraManager = cameraManager;
    this->uiFactory = uiFactory;
    this->inputController = inputController;
    this->analyticsMediator = analyticsMediator;
}

// Asks the manager on every call; no completion flag is cached in the mission.
bool Mission::IsCompleted() const { return missionsManager->IsMissionCompleted(config->Id); }

void Mission::Start() {
    // The call is virtual, so a restart also clears what a derived mission holds:
    // UpgradeSkillMission drops its currency subscription here.
    Stop();
    engine::Log(engine::Format("<color=yellow>Starting mission: {0}</color>", config->Id));
    missionProgress = coroutineRunner->StartCoroutine(RunProgress(shared_from_this()));
}

void Mission::Stop() { missionProgress.Stop(); }

// Static with a by-value shared pointer, so the coroutine frame owns a share of the mission until
// it ends. A member coroutine would keep only a raw this.
engine::Routine Mission::RunProgress(std::shared_ptr<Mission> self) { co_await self->MissionProgress(); }

void Mission::CompleteSteps(int steps) { missionsManager->GetMissionsData()->IncrementMissionCompletedSteps(config->Id, steps); }

void Mission::SetSteps(int steps) { missionsManager->GetMissionsData()->SetMissionCompletedSteps(config->Id, steps); }

void Mission::ForceCompleteMission() {
    // The steps are written before the event goes out, so a listener already finds the full count:
    // with TargetSteps 5, the record is set to 5 and then OnCompleted fires.
    SetSteps(config->TargetSteps);
    InvokeOnCompleted();
}

void Mission::InvokeOnCompleted() {
    engine::Log(engine::Format("<color=green>Mission {0} completed.</color>", config->Id));
    OnCompleted.Invoke(this);
}

void Mission::ShowTarget() {
    targetShowing.Stop();
    targetShowing = coroutineRunner->StartCoroutine(RunTargetShowing(shared_from_this()));
}

engine::Routine Mission::RunTargetShowing(std::shared_ptr<Mission> self) {
    engine::Transform* target = self->GetCurrentTarget();
    // Leaves before the camera, window or button is touched, so a mission whose GetCurrentTarget
    // returns null shows nothing.
    if (!target) co_return;
    if (VirtualCamera* quest = self->cameraManager->GetVirtualCamera(VirtualCameraId::Quest)) quest->SetTarget(target);
    self->cameraManager->SelectVirtualCamera(VirtualCameraId::Quest);
    QuestTargetWindow* window = self->uiFactory->UI()->QuestTargetWindow;
    window->OpenAnimated();
    // ShowTarget stops an earlier showing without clearing its click subscription, so that one is
    // dropped here even when the window has no Next button.
    self->nextButtonClick.Reset();
    if (window->NextButton) {
        // A raw pointer on purpose: the mission owns this subscription, and a shared pointer
        // inside its callback would form a cycle. The running routine's self keeps the mission
        // alive meanwhile.
        Mission* mission = self.get();
        self->nextButtonClick = window->NextButton->OnClickUp.Subscribe([mission] { mission->FinishTargetShowing(); });
    }
    Mission* mission = self.get();
    co_await engine::WaitUntil{[mission] { return mission->inputController->GetPointerDownOnScene(); }};
    self->FinishTargetShowing();
}

void Mission::FinishTargetShowing() {
    // Stopping the target routine from the Next button drops the routine's hold on this mission.
    std::shared_ptr<Mission> keepAlive = shared_from_this();
    nextButtonClick.Reset();
    cameraManager->SelectVirtualCamera(VirtualCameraId::Player);
    uiFactory->UI()->HUD->OpenAnimated();
    // Comes last. After a Next click this ends the wait in RunTargetShowing, which would otherwise
    // run this function again at the next scene tap.
    targetShowing.Stop();
}

}  // namespace lawn
