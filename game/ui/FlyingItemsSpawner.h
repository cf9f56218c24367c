#pragma once
#include "engine/types/TypeRegistry.h"
#include "game/ui/IFlyingItemsSpawner.h"

namespace lawn {

class IUIFactory;
class IConfigsProvider;

class FlyingItemsSpawner : public IFlyingItemsSpawner {
public:
    static void DescribeType(engine::TypeBuilder<FlyingItemsSpawner>& type);

    FlyingItem* SpawnFlyingItem(FlyingItemId id, engine::Vector3 worldPosition, std::string text, engine::Color color,
                                float duration) override;
    FlyingItem* SpawnFlyingItem(FlyingItemId id, engine::Vector3 worldPosition) override;
    FlyingItem* SpawnFlyingItem(FlyingItemId id, engine::Vector3 worldPosition, std::string text) override;
    FlyingItem* SpawnFlyingItem(FlyingItemId id, engine::Vector3 worldPosition, std::string text,
                                engine::Color color) override;

private:
    void Construct(IUIFactory* uiFactory, IConfigsProvider* configsProvider);

    IUIFactory* uiFactory = nullptr;
    IConfigsProvider* configsProvider = nullptr;
};

}  // namespace lawn
