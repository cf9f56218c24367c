/*
 * Extends the shared mission fields with the upgrade to level, a counting mode and a tutorial
 * mode; only Tutorial is read by UpgradeSkillMission, and there only for Highlight.
 */
#pragma once
// Level up a player upgrade.
#include "game/progression/UpgradeId.h"
#include "game/progression/missions/MissionConfig.h"

namespace lawn {

class UpgradeSkillMissionConfig : public MissionConfig {
public:
    enum class UpgradeType : std::int32_t { Level = 0, Times = 1, TimesAny = 2 };
    // Lists the enumerators a second time, so a value added to the enum must be added here as
    // well.
    ENGINE_ENUM_NAMES_IN_CLASS(UpgradeType, Level, Times, TimesAny)
    enum class TutorialType : std::int32_t { None = 0, Forced = 1, Highlight = 2, ForcedNoClose = 3 };
    ENGINE_ENUM_NAMES_IN_CLASS(TutorialType, None, Forced, Highlight, ForcedNoClose)

    static void DescribeType(engine::TypeBuilder<UpgradeSkillMissionConfig>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    std::string ScriptName() const override { return "UpgradeSkillMission"; }

    UpgradeType UpgradingType = UpgradeType::Level;
    // The type is written with lawn:: because the member has the same name and hides it inside the
    // class.
    lawn::UpgradeId UpgradeId = lawn::UpgradeId::RecruitingSpeed;
    TutorialType Tutorial = TutorialType::None;
    bool HideUIElements = false;
};

}  // namespace lawn
