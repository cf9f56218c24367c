#include "game/progression/globalupgrades/GlobalUpgradesConfig.h"

namespace lawn {

void GlobalUpgradesConfig::DescribeType(engine::TypeBuilder<GlobalUpgradesConfig>& type) {
    type.Base<engine::ScriptableObject>().Factory();
}

GlobalUpgradeConfig* GlobalUpgradesConfig::GetConfig(GlobalUpgradeId id) const {
    // A list slot left empty in the data reads as null and matches nothing.
    for (GlobalUpgradeConfig* config : Configs)
        if (config != nullptr && config->Id == id) return config;
    return nullptr;
}

}  // namespace lawn
