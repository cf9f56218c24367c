#include "game/ui/FlyingItemsSpawner.h"

#include "game/core/configs/IConfigsProvider.h"
#include "game/core/services/Injection.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

void FlyingItemsSpawner::DescribeType(engine::TypeBuilder<FlyingItemsSpawner>& type) {
    DescribeConstruct(type, &FlyingItemsSpawner::Construct);
}

void FlyingItemsSpawner::Construct(IUIFactory* uiFactory, IConfigsProvider* configsProvider) {
    this->uiFactory = uiFactory;
    this->configsProvider = configsProvider;
}

}  // namespace lawn
