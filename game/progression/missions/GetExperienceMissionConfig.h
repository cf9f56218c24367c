/*
 * Adds no fields to the base config: its class alone selects, through ScriptName, the mission that
 * Mission::Create builds.
 */
#pragma once
// Reach TargetSteps of Experience.
#include "game/progression/missions/MissionConfig.h"

namespace lawn {

class GetExperienceMissionConfig : public MissionConfig {
public:
    static void DescribeType(engine::TypeBuilder<GetExperienceMissionConfig>& type);

    std::string ScriptName() const override { return "GetExperienceMission"; }
};

}  // namespace lawn
