/*
 * Answers questions about player upgrades by joining two sources: the config, which holds the
 * values, prices and maximum levels, and the helper's own store of current levels. Construct must
 * run before Initialize, and Initialize before a value or price is read, while the level totals
 * work without either. The overloads that take no level look up the stored one and pass it to the
 * overload that does.
 */
#include "game/progression/playerupgrades/PlayerUpgradesHelper.h"

#include "engine/core/Errors.h"
#include "engine/text/EnumNames.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/progression/playerupgrades/PlayerUpgradesConfig.h"

namespace lawn {

void PlayerUpgradesHelper::Construct(IConfigsProvider* configsProvider, IPlayerProgressManager* playerProgressManager) {
    this->configsProvider = configsProvider;
    this->playerProgressManager = playerProgressManager;
}

void PlayerUpgradesHelper::Initialize() {
    if (configsProvider == nullptr)
        throw engine::InvalidOperationError("PlayerUpgradesHelper: Initialize needs the configs provider from Construct");
    upgradesConfig = configsProvider->GetConfig<PlayerUpgradesConfig>();
}

const PlayerUpgradesConfigEntry& PlayerUpgradesHelper::Config(UpgradeId upgradeId) const {
    if (upgradesConfig == nullptr)
        throw engine::InvalidOperationError("PlayerUpgradesHelper: the upgrades config is read before Initialize");
    return upgradesConfig->GetConfig(upgradeId);
}

int PlayerUpgradesHelper::CurrentLevel(UpgradeId upgradeId) const {
    const ReactiveInt* level = upgradesData.GetUpgradeLevel(upgradeId);
    // A missing level throws instead of falling back to a default, which would yield a believable
    // but wrong value or price.
    if (level == nullptr)
        throw engine::KeyNotFoundError("PlayerUpgradesHelper: no level is kept for upgrade " + engine::ToString(upgradeId));
    return level->Value();
}

float PlayerUpgradesHelper::GetUpgradeValueAtLevel(UpgradeId upgradeId, int level) const {
    return Config(upgradeId).Value.Evaluate(level);
}

float PlayerUpgradesHelper::GetUpgradeCurrentValue(UpgradeId upgradeId) const {
    return GetUpgradeValueAtLevel(upgradeId, CurrentLevel(upgradeId));
}

ReactiveInt* PlayerUpgradesHelper::GetUpgradeLevel(UpgradeId upgradeId) const {
    return upgradesData.GetUpgradeLevel(upgradeId);
}

int PlayerUpgradesHelper::GetUpgradeMaxLevel(UpgradeId upgradeId) const { return Config(upgradeId).Value.MaxLevel; }

// Tries the levels upwards from 1 and stops at the first hit, so the values need not rise
// steadily. With values 1.0, 1.5 and 2.0 at levels 1 to 3, a target of 1.2 gives 2 and a target of
// 5 gives 3, the same answer as an exact hit on the last level.
int PlayerUpgradesHelper::GetUpgradeLevelByValue(UpgradeId upgradeId, float targetValue) const {
    const int maxLevel = GetUpgradeMaxLevel(upgradeId);
    for (int level = 1; level <= maxLevel; ++level)
        if (GetUpgradeValueAtLevel(upgradeId, level) >= targetValue) return level;
    return maxLevel;
}

Price PlayerUpgradesHelper::GetUpgradePrice(UpgradeId upgradeId) const {
    return GetUpgradePrice(upgradeId, CurrentLevel(upgradeId));
}

Price PlayerUpgradesHelper::GetUpgradePrice(UpgradeId upgradeId, int upgradeLevel) const {
    return Config(upgradeId).Price.Evaluate(upgradeLevel);
}

Price PlayerUpgradesHelper::GetPriceNeededToBuyAllCurrentUpgrades() const {
    if (upgradesConfig == nullptr)
        throw engine::InvalidOperationError("PlayerUpgradesHelper: the upgrades config is read before Initialize");
    Price total;
    // An id that is configured but has no stored level makes the price lookup throw, so no partial
    // total is returned.
    for (const auto& entry : upgradesConfig->Configs) total = total + GetUpgradePrice(entry.first);
    return total;
}

}  // namespace lawn
