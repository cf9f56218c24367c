#pragma once
#include "engine/types/TypeRegistry.h"
#include "game/ui/IFlyingItemsSpawner.h"

namespace lawn {

class IUIFactory;
class IConfigsProvider;

class FlyingItemsSpawner : public IFlyingItemsSpawner {
public:
    static void DescribeType(engine::TypeBuilder<FlyingItemsSpawner>& type);

private:
    void Construct(IUIFactory* uiFactory, IConfigsProvider* configsProvider);

    IUIFactory* uiFactory = nullptr;
    IConfigsProvider* configsProvider = nullptr;
};

}  // namespace lawn
