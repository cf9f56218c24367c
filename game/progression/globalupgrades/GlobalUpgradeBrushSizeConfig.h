#pragma once
#include "engine/types/TypeRegistry.h"
#include "game/progression/globalupgrades/GlobalUpgradeMapMultiplierConfig.h"

namespace lawn {

// Multiplies the paint-brush size of those offices' lawn mowers.
class GlobalUpgradeBrushSizeConfig : public GlobalUpgradeMapMultiplierConfig {
public:
    static void DescribeType(engine::TypeBuilder<GlobalUpgradeBrushSizeConfig>& type) {
        type.Base<GlobalUpgradeMapMultiplierConfig>().Factory();
    }
};

}  // namespace lawn
