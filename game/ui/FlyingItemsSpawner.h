#pragma once
// Spawns flying texts from the templates of FlyingItemsConfig and keeps the list of the live
// ones, which only shrinks as items report their destruction.
#include <cstddef>
#include <vector>

#include "engine/types/TypeRegistry.h"
#include "game/ui/IFlyingItemsSpawner.h"

namespace lawn {

class IUIFactory;
class IConfigsProvider;

class FlyingItemsSpawner : public IFlyingItemsSpawner {
public:
    static void DescribeType(engine::TypeBuilder<FlyingItemsSpawner>& type);
    ~FlyingItemsSpawner() override;

    // Each form returns null when more than MaxFlyingItemsCount items are alive, and for a UI
    // item while the UI canvas is not built (logged). An id without a config entry is a
    // KeyNotFoundError, an entry without a FlyingItem template an InvalidOperationError.
    FlyingItem* SpawnFlyingItem(FlyingItemId id, engine::Vector3 worldPosition, std::string text, engine::Color color,
                                float duration) override;
    FlyingItem* SpawnFlyingItem(FlyingItemId id, engine::Vector3 worldPosition) override;
    FlyingItem* SpawnFlyingItem(FlyingItemId id, engine::Vector3 worldPosition, std::string text) override;
    FlyingItem* SpawnFlyingItem(FlyingItemId id, engine::Vector3 worldPosition, std::string text,
                                engine::Color color) override;

    std::size_t LiveCount() const { return scoreTexts.size(); }

private:
    void Construct(IUIFactory* uiFactory, IConfigsProvider* configsProvider);
    void FlyingItemOnDestroyedGlobal(FlyingItem* item);
    // The new live item, or null when refused.
    FlyingItem* Create(FlyingItemId id);

    IUIFactory* uiFactory = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    std::vector<FlyingItem*> scoreTexts;
};

}  // namespace lawn
