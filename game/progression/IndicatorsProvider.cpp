#include "game/progression/IndicatorsProvider.h"

#include "game/core/assets/IAssetsProvider.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/services/Injection.h"

namespace lawn {

void IndicatorsProvider::DescribeType(engine::TypeBuilder<IndicatorsProvider>& type) {
    DescribeConstruct(type, &IndicatorsProvider::Construct);
}

void IndicatorsProvider::Construct(IConfigsProvider* configsProvider, IGameFactory* gameFactory,
                                   IAssetsProvider* assetsProvider) {
    this->configsProvider = configsProvider;
    this->gameFactory = gameFactory;
    this->assetsProvider = assetsProvider;
}

}  // namespace lawn
