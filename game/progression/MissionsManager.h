#pragma once
// The mission chain's service. Initialize subscribes to the saved steps, to every mission's
// completion and to taps on the missions view; StartNextMission starts the first uncompleted
// mission of the config list. A completion plays the view's animation, starts the next mission
// at once (still inside the completing mission's routine step) and vibrates.
#include <memory>

#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "game/progression/IMissionsManager.h"

namespace lawn {

class IConfigsProvider;
class IPlayerProgressManager;
class IUIFactory;
class IVibrationController;
class Mission;
class MissionsView;

class MissionsManager : public IMissionsManager {
public:
    static void DescribeType(engine::TypeBuilder<MissionsManager>& type);

    MissionsManager();
    ~MissionsManager() override;

    void StartNextMission() override;
    MissionData* GetMissionData(MissionId id) const override;
    MissionConfig* GetMissionConfig(MissionId id) const override;
    bool IsMissionCompleted(MissionId id) const override;
    PlayerProgress::MissionsData* GetMissionsData() const override;
    lawn::MissionsConfig* GetMissionsConfig() const override;
    void Initialize() override;
    bool TryGetMissionData(MissionId id, MissionData*& missionData) const override;

    // The running mission, or null.
    Mission* CurrentMission() const { return currentMission.get(); }

private:
    void Construct(IConfigsProvider* configsProvider, IPlayerProgressManager* playerProgressManager,
                   IUIFactory* uiFactory, IVibrationController* vibrationController);
    void StartMission(MissionConfig& config);
    void OnMissionCompleted(Mission* mission);
    void OnMissionDataChanged(MissionData& data);
    void OnViewClicked();
    MissionsView* View() const;

    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IUIFactory* uiFactory = nullptr;
    IVibrationController* vibrationController = nullptr;
    std::shared_ptr<Mission> currentMission;

    engine::Subscription missionDataChanged;
    engine::Subscription missionCompleted;
    engine::Subscription viewClicked;
};

}  // namespace lawn
