#pragma once
// Which tutorial class runs under each id, with its text, its blocking list and the building,
// upgrade or booster it is about. Entries start in config order.
#include <memory>
#include <string>
#include <vector>

#include "engine/types/TypeRegistry.h"
#include "game/city/BuildingId.h"
#include "game/core/configs/ConfigsContainerDictionary.h"
#include "game/progression/BoosterId.h"
#include "game/progression/GlobalUpgradeId.h"
#include "game/tutorials/TutorialId.h"

namespace lawn {

class Tutorial;

// In data, "Script" names the tutorial class ("MoveTutorial"); the entry holds a prototype of it
// that only serves to create running instances.
class TutorialConfig {
public:
    void VisitFields(engine::FieldVisitor& visitor);

    TutorialId Id = TutorialId::CharacterUnboxing1;
    std::shared_ptr<const Tutorial> Script;
    std::string Description;
    std::vector<TutorialId> BlockingTutorials;
    lawn::BuildingId BuildingId = lawn::BuildingId::None;
    lawn::GlobalUpgradeId GlobalUpgradeId = lawn::GlobalUpgradeId::None;
    lawn::BoosterId BoosterId = lawn::BoosterId::None;
};

class TutorialsConfig : public ConfigsContainerDictionary<TutorialConfig, TutorialId> {
public:
    using TutorialConfig = lawn::TutorialConfig;

    static void DescribeType(engine::TypeBuilder<TutorialsConfig>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Read by nothing; kept so that the asset round-trips.
    bool SkipAllTutorialsIdEditor = false;
};

}  // namespace lawn
