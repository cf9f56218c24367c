#pragma once
// The upgrade that buys an area.
#include <string>

#include "engine/types/TypeRegistry.h"
#include "game/city/AreaId.h"
#include "game/progression/globalupgrades/GlobalUpgradeConfig.h"

namespace lawn {

class GlobalUpgradeAreaUnlockConfig : public GlobalUpgradeConfig {
public:
    static void DescribeType(engine::TypeBuilder<GlobalUpgradeAreaUnlockConfig>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // title / description with {0} = the area's name in the map config.
    std::string Title() const override;
    std::string Description() const override;

    std::string title;
    std::string description;
    // The area to buy.
    lawn::AreaId AreaId = lawn::AreaId::None;
};

}  // namespace lawn
