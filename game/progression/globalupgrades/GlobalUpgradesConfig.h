#pragma once
// Every global upgrade, in the order the game offers them: the popup lists them in this order,
// their save entries are first created in it, and the affordability test searches it.
#include "engine/types/TypeRegistry.h"
#include "game/core/configs/ConfigsContainerList.h"
#include "game/progression/GlobalUpgradeId.h"
#include "game/progression/globalupgrades/GlobalUpgradeConfig.h"

namespace lawn {

// The entries point at the upgrade assets, which the loader keeps alive as long as this asset.
class GlobalUpgradesConfig : public ConfigsContainerList<GlobalUpgradeConfig*> {
public:
    static void DescribeType(engine::TypeBuilder<GlobalUpgradesConfig>& type);

    // The first config in list order with the id; nullptr when none has it.
    GlobalUpgradeConfig* GetConfig(GlobalUpgradeId id) const;
};

}  // namespace lawn
