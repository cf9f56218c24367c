/*
 * Decides progress by comparing the saved steps of a mission with the target in its config; the
 * saved data holds no separate completed flag that is read here. Starting, completing and choosing
 * the next mission form a loop that can re-enter itself when a mission completes inside its own
 * Start. The missions view is looked up anew for each use and may be missing, in which case the
 * chain runs on without display. Construct has to come before Initialize, and Initialize before
 * the first start, or an early completion goes unheard.
 */
#include "game/progression/MissionsManager.h"

#include <string>

#include "engine/log/Log.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/Injection.h"
#include "game/core/services/ServicesInjector.h"
#include "game/core/vibration/IVibrationController.h"
#include "game/progression/missions/Mission.h"
#include "game/progression/missions/MissionConfig.h"
#include "game/progression/missions/MissionsConfig.h"
#include "game/progression/missions/MissionsView.h"
#include "game/ui/HUD.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"

namespace lawn {

void MissionsManager::DescribeType(engine::TypeBuilder<MissionsManager>& type) {
    DescribeConstruct(type, &MissionsManager::Construct);
}

MissionsManager::MissionsManager() = default;

// Stopped explicitly, because dropping this shared pointer does not end a mission that someone
// else still holds.
MissionsManager::~MissionsManager() {
    if (currentMission) currentMission->Stop();
}

void MissionsManager::Construct(IConfigsProvider* configsProvider, IPlayerProgressManager* playerProgressManager,
                                IUIFactory* uiFactory, IVibrationController* vibrationController) {
    this->configsProvider = configsProvider;
    this->playerProgressManager = playerProgressManager;
    this->uiFactory = uiFactory;
    this->vibrationController = vibrationController;
}

void MissionsManager::Initialize() {
    missionDataChanged =
        GetMissionsData()->OnMissionDataChanged.Subscribe([this](MissionData& data) { OnMissionDataChanged(data); });
    missionCompleted = Mission::OnCompleted.Subscribe([this](Mission* mission) { OnMissionCompleted(mission); });
    // Taps are hooked only here, so the HUD must exist by now; the other methods look the view up
    // again and cope with one that appears later.
    if (MissionsView* view = View()) viewClicked = view->OnClick.Subscribe([this] { OnViewClicked(); });
}

// Null when the factory, the UI, the HUD or the view itself is missing; callers must test it.
MissionsView* MissionsManager::View() const {
    lawn::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
    return ui && ui->HUD ? ui->HUD->MissionsView : nullptr;
}

MissionsManager::MissionData* MissionsManager::GetMissionData(MissionId id) const {
    return GetMissionsData()->GetMissionData(id);
}

bool MissionsManager::TryGetMissionData(MissionId id, MissionData*& missionData) const {
    return GetMissionsData()->TryGetMissionData(id, missionData);
}

MissionConfig* MissionsManager::GetMissionConfig(MissionId id) const { return GetMissionsConfig()->GetMissionConfig(id); }

PlayerProgress::MissionsData* MissionsManager::GetMissionsData() const {
    return playerProgressManager->PlayerProgress()->Missions.get();
}

MissionsConfig* MissionsManager::GetMissionsConfig() const { return configsProvider->GetConfig<MissionsConfig>(); }

bool MissionsManager::IsMissionCompleted(MissionId id) const {
    MissionData* data = GetMissionData(id);
    if (!data) return false;
    // A saved entry whose config was removed belongs to no mission of the chain.
    MissionConfig* config = GetMissionConfig(id);
    // Steps past the target count too: with a target of 5, saved steps of 5 or 7 are completed and
    // 4 are not.
    return config && data->CompletedSteps.Value() >= config->TargetSteps;
}

void MissionsManager::StartNextMission() {
    for (MissionConfig* config : GetMissionsConfig()->Configs) {
        // Each call scans from the top, so the config order is the chain's order. With A
        // completed, an empty slot, then B and C uncompleted, B starts.
        if (!config || IsMissionCompleted(config->Id)) continue;
        StartMission(*config);
        return;
    }
    if (MissionsView* view = View()) view->HideView();
    engine::Log("<color=orange>No uncompleted mission config found.</color>");
}

void MissionsManager::StartMission(MissionConfig& config) {
    // The old mission is stopped before the lookup, so an unknown script name leaves no mission
    // running.
    if (currentMission) currentMission->Stop();
    currentMission.reset();
    const std::string scriptName = config.ScriptName();
    std::shared_ptr<Mission> mission = Mission::Create(scriptName, &config);
    if (!mission) {
        engine::LogError("MissionStarter.StartMission: Mission class isn't found by name: " + scriptName + ".");
        return;
    }
    // Set before Start, because a mission completing inside Start re-enters this method, which
    // stops and replaces currentMission. The local pointer keeps this mission alive until its own
    // Start has returned.
    currentMission = mission;
    // Injection must precede Start, which may already use the services.
    ServicesInjector::Inject(mission.get(), InjectionMethod::ClassHierarchy);
    mission->Start();
    // A mission that completed at once has already handed the chain on: show whoever is current.
    MissionsView* view = View();
    if (!currentMission || !view) return;
    MissionConfig* current = currentMission->Config();
    MissionData* data = GetMissionData(current->Id);
    // No saved entry shows as 0 steps.
    view->Initialize(current->Icon.Get(), current->Description, data ? data->CompletedSteps.Value() : 0,
                     current->TargetSteps);
}

// The saved steps must have reached the target before the event is raised; otherwise
// StartNextMission finds the same mission uncompleted and starts it again.
void MissionsManager::OnMissionCompleted(Mission* mission) {
    (void)mission;
    if (MissionsView* view = View()) view->PlayCompleteAnimation();
    StartNextMission();
    vibrationController->TriggerSuccess();
}

void MissionsManager::OnMissionDataChanged(MissionData& data) {
    // Steps of other missions can change too; they must not overwrite the progress shown for the
    // current one.
    if (!currentMission || data.Id != currentMission->Config()->Id) return;
    if (MissionsView* view = View()) view->SetProgress(data.CompletedSteps.Value(), currentMission->Config()->TargetSteps);
}

void MissionsManager::OnViewClicked() {
    if (currentMission) currentMission->ShowTarget();
}

}  // namespace lawn
