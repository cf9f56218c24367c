// The type table of the global upgrade configs.
#include "game/progression/globalupgrades/GlobalUpgradeTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/progression/globalupgrades/GlobalUpgradeAreaUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeBrushSizeConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeBuildingUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeIncomeConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeMapMultiplierConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeWorkersMoveSpeedConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradesConfig.h"

namespace lawn {

// Registers eight classes. The two upgrade base classes have no factory, while the other six do
// and can be created by the name given here.
void RegisterGlobalUpgradeTypes() {
    auto& types = engine::TypeRegistry::Instance();
    // Bases first, so each kind names its nearest registered base.
    types.Describe<GlobalUpgradeConfig>("GlobalUpgradeConfig");
    // Has to come before the income, move speed and brush size kinds, which name it as their base.
    // The two unlock kinds derive straight from GlobalUpgradeConfig.
    types.Describe<GlobalUpgradeMapMultiplierConfig>("GlobalUpgradeMapMultiplierConfig");
    types.Describe<GlobalUpgradeAreaUnlockConfig>("GlobalUpgradeAreaUnlockConfig");
    types.Describe<GlobalUpgradeBuildingUnlockConfig>("GlobalUpgradeBuildingUnlockConfig");
    types.Describe<GlobalUpgradeIncomeConfig>("GlobalUpgradeIncomeConfig");
    types.Describe<GlobalUpgradeWorkersMoveSpeedConfig>("GlobalUpgradeWorkersMoveSpeedConfig");
    types.Describe<GlobalUpgradeBrushSizeConfig>("GlobalUpgradeBrushSizeConfig");
    // The list asset derives from ScriptableObject and not from GlobalUpgradeConfig, so the
    // bases-first order does not bind its position.
    types.Describe<GlobalUpgradesConfig>("GlobalUpgradesConfig");
}

}  // namespace lawn
