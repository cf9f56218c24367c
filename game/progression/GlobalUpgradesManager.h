#pragma once
// Records global-upgrade purchases in the save record and applies their effects to the city: an
// office unlocked, an area bought, or a multiplier attached to offices. The bought state lives in
// the save data, the effect in the config, the applied multipliers in the offices.
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "game/progression/IGlobalUpgradesManager.h"

namespace lawn {

class Building;
class GlobalUpgradeAreaUnlockConfig;
class GlobalUpgradeBuildingUnlockConfig;
class GlobalUpgradeMapMultiplierConfig;
class GlobalUpgradesConfig;
class GlobalUpgradesData;
class IConfigsProvider;
class IPlayerProgressManager;
class IGameFactory;
class IAnalyticsMediator;
class Map;

class GlobalUpgradesManager : public IGlobalUpgradesManager {
public:
    static void DescribeType(engine::TypeBuilder<GlobalUpgradesManager>& type);

    // KeyNotFoundError when the id has no save entry (InitializeGlobalUpgradesData makes one for
    // every configured id); an id without config is still marked bought and reported.
    void ApplyNewUpgrade(GlobalUpgradeId id) override;
    // Re-applies the bought entries in saved order, silently.
    void RestoreBoughtUpgrades() override;
    // One save entry per config, appended in config order for ids that have none.
    void InitializeGlobalUpgradesData() override;
    bool IsUpgradeAvailable(const GlobalUpgradeConfig* config) const override;
    bool IsUpgradeAvailable(GlobalUpgradeId upgradeId) const override;

    engine::Event<const GlobalUpgradeConfig*>& OnAnyUpgradeApplied() override { return onAnyUpgradeApplied; }

private:
    void Construct(IConfigsProvider* configsProvider, IPlayerProgressManager* playerProgressManager,
                   IGameFactory* gameFactory, IAnalyticsMediator* analyticsMediator);

    void ApplyUpgrade(const GlobalUpgradeConfig* config) const;
    void UnlockBuilding(const GlobalUpgradeBuildingUnlockConfig& config) const;
    void AttachMultiplier(const GlobalUpgradeMapMultiplierConfig& config) const;
    void BuyArea(const GlobalUpgradeAreaUnlockConfig& config) const;
    static void AttachTo(Building* building, const GlobalUpgradeMapMultiplierConfig& config);

    GlobalUpgradesData& Data() const;
    const GlobalUpgradesConfig& Configs() const;
    lawn::Map& CityMap() const;

    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IGameFactory* gameFactory = nullptr;
    IAnalyticsMediator* analyticsMediator = nullptr;
    engine::Event<const GlobalUpgradeConfig*> onAnyUpgradeApplied;
};

}  // namespace lawn
