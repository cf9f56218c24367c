#pragma once
#include "engine/types/TypeRegistry.h"
#include "game/progression/globalupgrades/GlobalUpgradeMapMultiplierConfig.h"

namespace lawn {

// Multiplies the Bills income of the offices it is attached to.
class GlobalUpgradeIncomeConfig : public GlobalUpgradeMapMultiplierConfig {
public:
    static void DescribeType(engine::TypeBuilder<GlobalUpgradeIncomeConfig>& type) {
        type.Base<GlobalUpgradeMapMultiplierConfig>().Factory();
    }
};

}  // namespace lawn
