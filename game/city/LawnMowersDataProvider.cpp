#include "game/city/LawnMowersDataProvider.h"

#include "game/core/configs/IConfigsProvider.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/services/Injection.h"
#include "game/progression/IGlobalUpgradesManager.h"

namespace lawn {

void LawnMowersDataProvider::DescribeType(engine::TypeBuilder<LawnMowersDataProvider>& type) {
    DescribeConstruct(type, &LawnMowersDataProvider::Construct);
}

void LawnMowersDataProvider::Construct(IConfigsProvider* configsProvider, IPlayerProgressManager* playerProgressManager,
                                       IGameFactory* gameFactory, IGlobalUpgradesManager* globalUpgradesManager) {
    this->configsProvider = configsProvider;
    this->playerProgressManager = playerProgressManager;
    this->gameFactory = gameFactory;
    this->globalUpgradesManager = globalUpgradesManager;
}

// No mower kinds exist yet, so the income stays 0.
void LawnMowersDataProvider::Initialize() {}

}  // namespace lawn
