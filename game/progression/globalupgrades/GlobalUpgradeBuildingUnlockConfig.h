#pragma once
// The upgrade that unlocks an office building.
#include <string>

#include "engine/types/TypeRegistry.h"
#include "game/city/BuildingId.h"
#include "game/progression/globalupgrades/GlobalUpgradeConfig.h"

namespace lawn {

class GlobalUpgradeBuildingUnlockConfig : public GlobalUpgradeConfig {
public:
    static void DescribeType(engine::TypeBuilder<GlobalUpgradeBuildingUnlockConfig>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // title / description with {0} = the office's name in the map config.
    std::string Title() const override;
    std::string Description() const override;

    std::string title;
    std::string description;
    // The building to unlock.
    lawn::BuildingId BuildingId = lawn::BuildingId::None;
};

}  // namespace lawn
