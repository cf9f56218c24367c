/*
 * Adds a target character and two switches to the shared mission fields; its ScriptName,
 * "RecruitMission", has no entry in the mission class table, so Mission::Create returns null for
 * it.
 */
#pragma once
// Recruit characters. No mission class runs it.
#include "game/city/characters/CharacterId.h"
#include "game/progression/missions/MissionConfig.h"

namespace lawn {

class RecruitMissionConfig : public MissionConfig {
public:
    static void DescribeType(engine::TypeBuilder<RecruitMissionConfig>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    std::string ScriptName() const override { return "RecruitMission"; }

    CharacterId TargetCharacterId = CharacterId::None;
    bool ConsiderCurrentRecruits = false;
    bool HideUIElements = false;
};

}  // namespace lawn
