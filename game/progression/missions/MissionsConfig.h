#pragma once
// The mission chain, in the order the missions are offered.
#include "engine/types/TypeRegistry.h"
#include "game/core/configs/ConfigsContainerList.h"
#include "game/progression/MissionId.h"
#include "game/progression/missions/MissionConfig.h"

namespace lawn {

// The entries point at the mission assets, which the loader keeps alive as long as this asset.
class MissionsConfig : public ConfigsContainerList<MissionConfig*> {
public:
    static void DescribeType(engine::TypeBuilder<MissionsConfig>& type);

    // The first config in list order with the id; nullptr when none has it.
    MissionConfig* GetMissionConfig(MissionId id) const;
};

}  // namespace lawn
