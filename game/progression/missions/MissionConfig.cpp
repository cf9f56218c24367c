// The mission config kinds share one file: each adds a few fields to MissionConfig.
#include "game/progression/missions/MissionConfig.h"

#include "engine/types/FieldVisitor.h"
#include "game/progression/missions/AcceptChoiceMissionConfig.h"
#include "game/progression/missions/EscortMissionConfig.h"
#include "game/progression/missions/GetExperienceMissionConfig.h"
#include "game/progression/missions/RecruitMissionConfig.h"
#include "game/progression/missions/UpgradeSkillMissionConfig.h"

namespace lawn {

// No Factory here, unlike the kinds below: ScriptName is pure virtual, so a plain MissionConfig
// cannot be created.
void MissionConfig::DescribeType(engine::TypeBuilder<MissionConfig>& type) { type.Base<engine::ScriptableObject>(); }

// The fields common to the mission kinds. Icon is the only one visited as required.
void MissionConfig::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Id", Id);
    visitor.Required("Icon", Icon);
    visitor.Field("Description", Description);
    visitor.Field("TargetSteps", TargetSteps);
}

void GetExperienceMissionConfig::DescribeType(engine::TypeBuilder<GetExperienceMissionConfig>& type) {
    type.Base<MissionConfig>().Factory();
}

void UpgradeSkillMissionConfig::DescribeType(engine::TypeBuilder<UpgradeSkillMissionConfig>& type) {
    type.Base<MissionConfig>().Factory();
}

// This override replaces the base version, so the explicit MissionConfig call is what gets Id,
// Icon, Description and TargetSteps visited. Without it, the visitor would see only the fields
// added here. The same holds for the other overrides below.
void UpgradeSkillMissionConfig::VisitFields(engine::FieldVisitor& visitor) {
    MissionConfig::VisitFields(visitor);
    visitor.Field("UpgradingType", UpgradingType);
    visitor.Field("UpgradeId", UpgradeId);
    visitor.Field("Tutorial", Tutorial);
    visitor.Field("HideUIElements", HideUIElements);
}

void AcceptChoiceMissionConfig::DescribeType(engine::TypeBuilder<AcceptChoiceMissionConfig>& type) {
    type.Base<MissionConfig>().Factory();
}

// The giver is referred to by a plain integer id, not by an object reference, so nothing here
// checks that such a spawner exists.
void AcceptChoiceMissionConfig::VisitFields(engine::FieldVisitor& visitor) {
    MissionConfig::VisitFields(visitor);
    visitor.Field("ChoiceGiverSpawnerId", ChoiceGiverSpawnerId);
    visitor.Field("UseIndicator", UseIndicator);
}

void EscortMissionConfig::DescribeType(engine::TypeBuilder<EscortMissionConfig>& type) {
    type.Base<MissionConfig>().Factory();
}

// MissionConfig has no HideUIElements, so each kind that offers the switch visits its own; adding
// it to another kind takes a member and a line like this one.
void EscortMissionConfig::VisitFields(engine::FieldVisitor& visitor) {
    MissionConfig::VisitFields(visitor);
    visitor.Field("TargetCharacterId", TargetCharacterId);
    visitor.Field("HideUIElements", HideUIElements);
}

void RecruitMissionConfig::DescribeType(engine::TypeBuilder<RecruitMissionConfig>& type) {
    type.Base<MissionConfig>().Factory();
}

// A new field needs its own line here as well as the member, or the visitor never sees it.
void RecruitMissionConfig::VisitFields(engine::FieldVisitor& visitor) {
    MissionConfig::VisitFields(visitor);
    visitor.Field("TargetCharacterId", TargetCharacterId);
    visitor.Field("ConsiderCurrentRecruits", ConsiderCurrentRecruits);
    visitor.Field("HideUIElements", HideUIElements);
}

}  // namespace lawn
