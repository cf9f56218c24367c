#include "game/progression/BoostersesManager.h"

#include "game/core/assets/IAssetsProvider.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/services/Injection.h"

namespace lawn {

void BoostersesManager::DescribeType(engine::TypeBuilder<BoostersesManager>& type) {
    DescribeConstruct(type, &BoostersesManager::Construct);
}

void BoostersesManager::Construct(IAssetsProvider* assetsProvider, IConfigsProvider* configsProvider,
                                  IPlayerProgressManager* playerProgressManager, IGameFactory* gameFactory) {
    this->assetsProvider = assetsProvider;
    this->configsProvider = configsProvider;
    this->playerProgressManager = playerProgressManager;
    this->gameFactory = gameFactory;
}

}  // namespace lawn
