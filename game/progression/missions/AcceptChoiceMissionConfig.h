#pragma once
// Accept a choice from a choice giver. No mission class runs it.
#include "game/progression/missions/MissionConfig.h"

namespace lawn {

class AcceptChoiceMissionConfig : public MissionConfig {
public:
    static void DescribeType(engine::TypeBuilder<AcceptChoiceMissionConfig>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    std::string ScriptName() const override { return "AcceptChoiceMission"; }

    std::int32_t ChoiceGiverSpawnerId = 0;
    bool UseIndicator = false;
};

}  // namespace lawn
