#include "game/progression/GlobalUpgradesManager.h"

#include "game/analytics/IAnalyticsMediator.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/services/Injection.h"

namespace lawn {

void GlobalUpgradesManager::DescribeType(engine::TypeBuilder<GlobalUpgradesManager>& type) {
    DescribeConstruct(type, &GlobalUpgradesManager::Construct);
}

void GlobalUpgradesManager::Construct(IConfigsProvider* configsProvider, IPlayerProgressManager* playerProgressManager,
                                      IGameFactory* gameFactory, IAnalyticsMediator* analyticsMediator) {
    this->configsProvider = configsProvider;
    this->playerProgressManager = playerProgressManager;
    this->gameFactory = gameFactory;
    this->analyticsMediator = analyticsMediator;
}

// The global upgrade configs do not exist yet: no save entries to prepare, nothing bought to apply.
void GlobalUpgradesManager::InitializeGlobalUpgradesData() {}
void GlobalUpgradesManager::RestoreBoughtUpgrades() {}

}  // namespace lawn
