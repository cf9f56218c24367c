#pragma once
// Evaluates the player upgrades' values and prices at their current levels. The helper keeps the
// level store it reads; the levels are not part of the save record and start at 1 each run.
#include "game/core/currencies/Price.h"
#include "game/core/services/IService.h"
#include "game/progression/UpgradeId.h"
#include "game/progression/playerupgrades/PlayerUpgradesData.h"

namespace lawn {

class IConfigsProvider;
class IPlayerProgressManager;
class PlayerUpgradesConfig;
class PlayerUpgradesConfigEntry;
class ReactiveInt;

class PlayerUpgradesHelper : public IService {
public:
    void Construct(IConfigsProvider* configsProvider, IPlayerProgressManager* playerProgressManager);
    // Fetches the upgrades config; every value and price read needs it.
    void Initialize();

    float GetUpgradeValueAtLevel(UpgradeId upgradeId, int level) const;
    float GetUpgradeCurrentValue(UpgradeId upgradeId) const;
    // Null for an id the level store does not hold.
    ReactiveInt* GetUpgradeLevel(UpgradeId upgradeId) const;
    int GetUpgradeMaxLevel(UpgradeId upgradeId) const;
    // The lowest level whose value reaches the target; the last level when none does.
    int GetUpgradeLevelByValue(UpgradeId upgradeId, float targetValue) const;
    Price GetUpgradePrice(UpgradeId upgradeId) const;
    Price GetUpgradePrice(UpgradeId upgradeId, int upgradeLevel) const;
    // The current prices of every configured upgrade added up, in config order.
    Price GetPriceNeededToBuyAllCurrentUpgrades() const;

    int GetAllUpgradesLevel() const { return upgradesData.GetAllUpgradesLevel(); }
    float GetAllUpgradesAverageLevel() const { return upgradesData.GetAllUpgradesAverageLevel(); }
    int GetAllBoughtUpgradesLevel() const { return upgradesData.GetAllBoughtUpgradesLevel(); }
    float GetAllBoughtUpgradesAverageLevel() const { return upgradesData.GetAllBoughtUpgradesAverageLevel(); }

    PlayerUpgradesData& UpgradesData() { return upgradesData; }

private:
    // InvalidOperationError before Initialize; KeyNotFoundError for an id without an entry.
    const PlayerUpgradesConfigEntry& Config(UpgradeId upgradeId) const;
    // The stored level; KeyNotFoundError for an id the level store does not hold.
    int CurrentLevel(UpgradeId upgradeId) const;

    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    PlayerUpgradesConfig* upgradesConfig = nullptr;
    PlayerUpgradesData upgradesData;
};

}  // namespace lawn
