#pragma once
// Escort a character. No mission class runs it.
#include "game/city/characters/CharacterId.h"
#include "game/progression/missions/MissionConfig.h"

namespace lawn {

class EscortMissionConfig : public MissionConfig {
public:
    static void DescribeType(engine::TypeBuilder<EscortMissionConfig>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    std::string ScriptName() const override { return "EscortMission"; }

    CharacterId TargetCharacterId = CharacterId::None;
    bool HideUIElements = false;
};

}  // namespace lawn
