#pragma once
#include "engine/events/Event.h"
#include "game/core/services/IService.h"
#include "game/progression/GlobalUpgradeId.h"

namespace lawn {

class GlobalUpgradeConfig;

// Buys, re-applies and tests the one-off global upgrades.
class IGlobalUpgradesManager : public IService {
public:
    // Marks the upgrade bought and applies it; the caller has already taken the price.
    virtual void ApplyNewUpgrade(GlobalUpgradeId id) = 0;
    virtual void RestoreBoughtUpgrades() = 0;
    virtual void InitializeGlobalUpgradesData() = 0;
    // Whether the upgrade may be offered now, by its unlock condition alone.
    virtual bool IsUpgradeAvailable(const GlobalUpgradeConfig* config) const = 0;
    virtual bool IsUpgradeAvailable(GlobalUpgradeId upgradeId) const = 0;

    // Raised after a purchase has taken effect, never on restore. Subscribers must accept a null
    // config (a purchase whose id has no config).
    virtual engine::Event<const GlobalUpgradeConfig*>& OnAnyUpgradeApplied() = 0;
};

}  // namespace lawn
