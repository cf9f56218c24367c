#include "game/ui/FlyingItemsSpawner.h"

#include "engine/core/Errors.h"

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

FlyingItem* FlyingItemsSpawner::SpawnFlyingItem(FlyingItemId id, engine::Vector3, std::string, engine::Color, float) {
    throw engine::NotImplementedError("FlyingItemsSpawner.SpawnFlyingItem(" + engine::ToString(id) + ")");
}
FlyingItem* FlyingItemsSpawner::SpawnFlyingItem(FlyingItemId id, engine::Vector3 worldPosition) {
    return SpawnFlyingItem(id, worldPosition, "", engine::Color::White(), 0.5f);
}
FlyingItem* FlyingItemsSpawner::SpawnFlyingItem(FlyingItemId id, engine::Vector3 worldPosition, std::string text) {
    return SpawnFlyingItem(id, worldPosition, std::move(text), engine::Color::White(), 0.5f);
}
FlyingItem* FlyingItemsSpawner::SpawnFlyingItem(FlyingItemId id, engine::Vector3 worldPosition, std::string text,
                                                engine::Color color) {
    return SpawnFlyingItem(id, worldPosition, std::move(text), color, 0.5f);
}

}  // namespace lawn
