#pragma once
// Runs the mission chain: one mission at a time, the first of the config list that is not
// completed, shown in the HUD's missions view.
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/IService.h"
#include "game/progression/MissionId.h"

namespace lawn {

class MissionConfig;
class MissionsConfig;

class IMissionsManager : public IService {
public:
    using MissionData = PlayerProgress::MissionsData::MissionData;

    virtual void StartNextMission() = 0;
    // The saved entry, or null.
    virtual MissionData* GetMissionData(MissionId id) const = 0;
    // Null for an id that no config has.
    virtual MissionConfig* GetMissionConfig(MissionId id) const = 0;
    // A mission without a saved entry is not completed.
    virtual bool IsMissionCompleted(MissionId id) const = 0;
    virtual PlayerProgress::MissionsData* GetMissionsData() const = 0;
    virtual lawn::MissionsConfig* GetMissionsConfig() const = 0;
    virtual void Initialize() = 0;
    virtual bool TryGetMissionData(MissionId id, MissionData*& missionData) const = 0;
};

}  // namespace lawn
