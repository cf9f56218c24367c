#pragma once
#include "engine/types/TypeRegistry.h"
#include "game/progression/globalupgrades/GlobalUpgradeMapMultiplierConfig.h"

namespace lawn {

// Multiplies the move speed of those offices' lawn mowers.
class GlobalUpgradeWorkersMoveSpeedConfig : public GlobalUpgradeMapMultiplierConfig {
public:
    static void DescribeType(engine::TypeBuilder<GlobalUpgradeWorkersMoveSpeedConfig>& type) {
        type.Base<GlobalUpgradeMapMultiplierConfig>().Factory();
    }
};

}  // namespace lawn
