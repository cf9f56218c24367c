/*
 * Holds the two tables that mission kinds depend on. Mission::Create looks up a config's
 * ScriptName in a fixed array of names and creator functions, while RegisterMissionTypes describes
 * the configs, missions and view to the engine's type registry. A new mission class needs an entry
 * in both: the array makes it creatable, the registry describes it.
 */
#include "game/progression/missions/MissionTypes.h"

#include <array>
#include <memory>
#include <string_view>

#include "engine/types/TypeRegistry.h"
#include "game/progression/missions/AcceptChoiceMissionConfig.h"
#include "game/progression/missions/EscortMissionConfig.h"
#include "game/progression/missions/GetExperienceMission.h"
#include "game/progression/missions/GetExperienceMissionConfig.h"
#include "game/progression/missions/Mission.h"
#include "game/progression/missions/MissionConfig.h"
#include "game/progression/missions/MissionsConfig.h"
#include "game/progression/missions/MissionsView.h"
#include "game/progression/missions/RecruitMissionConfig.h"
#include "game/progression/missions/UpgradeSkillMission.h"
#include "game/progression/missions/UpgradeSkillMissionConfig.h"

namespace lawn {

namespace {

// The mission classes by the name a config's ScriptName gives. Missions take their config in
// the constructor, which the type registry's create-by-name cannot pass.
struct MissionClass {
    // A view, not a copy: the names below are string literals, which live as long as the program.
    std::string_view name;
    std::shared_ptr<Mission> (*create)(MissionConfig* config);
};

// One instance per mission class gives all creators the same signature. Using make_shared also
// sets up shared_from_this, which Start and ShowTarget call; an exception from the constructor,
// such as InvalidCastError, passes through to the caller.
template <class T>
std::shared_ptr<Mission> CreateMission(MissionConfig* config) {
    return std::make_shared<T>(config);
}

// Each name must equal the ScriptName of the matching config letter for letter, since the lookup
// compares whole strings.
constexpr std::array kMissionClasses{
    MissionClass{"GetExperienceMission", &CreateMission<GetExperienceMission>},
    MissionClass{"UpgradeSkillMission", &CreateMission<UpgradeSkillMission>},
};

}  // namespace

std::shared_ptr<Mission> Mission::Create(const std::string& scriptName, MissionConfig* config) {
    // "UpgradeSkillMission" fails on the first entry and matches the second; "RecruitMission"
    // matches neither and gives null without the config being looked at.
    for (const MissionClass& missionClass : kMissionClasses)
        if (missionClass.name == scriptName) return missionClass.create(config);
    return nullptr;
}

// MissionConfig and Mission are described ahead of the classes that name them as their base; keep
// that order when adding types.
void RegisterMissionTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<MissionConfig>("MissionConfig");
    types.Describe<AcceptChoiceMissionConfig>("AcceptChoiceMissionConfig");
    types.Describe<EscortMissionConfig>("EscortMissionConfig");
    types.Describe<GetExperienceMissionConfig>("GetExperienceMissionConfig");
    types.Describe<RecruitMissionConfig>("RecruitMissionConfig");
    types.Describe<UpgradeSkillMissionConfig>("UpgradeSkillMissionConfig");
    types.Describe<MissionsConfig>("MissionsConfig");
    types.Describe<Mission>("Mission");
    types.Describe<GetExperienceMission>("GetExperienceMission");
    types.Describe<UpgradeSkillMission>("UpgradeSkillMission");
    types.Describe<MissionsView>("MissionsView");
}

}  // namespace lawn
