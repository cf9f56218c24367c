#pragma once
#include "game/core/services/IService.h"

namespace lawn {

// Buys, re-applies and tests the one-off global upgrades.
class IGlobalUpgradesManager : public IService {
public:
    virtual void RestoreBoughtUpgrades() = 0;
    virtual void InitializeGlobalUpgradesData() = 0;
};

}  // namespace lawn
