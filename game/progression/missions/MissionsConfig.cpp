/*
 * Describes the chain asset to the type registry and finds missions by a linear scan that skips
 * null entries.
 */
#include "game/progression/missions/MissionsConfig.h"

namespace lawn {

void MissionsConfig::DescribeType(engine::TypeBuilder<MissionsConfig>& type) {
    type.Base<engine::ScriptableObject>().Factory();
}

MissionConfig* MissionsConfig::GetMissionConfig(MissionId id) const {
    for (MissionConfig* config : Configs)
        if (config && config->Id == id) return config;
    return nullptr;
}

}  // namespace lawn
