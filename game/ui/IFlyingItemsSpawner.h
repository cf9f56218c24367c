#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/core/services/IService.h"
#include "game/ui/flying/FlyingItemId.h"

namespace lawn {

class FlyingItem;

// Spawns flying texts by FlyingItemId at a world position. Each form returns the new item, or
// nullptr when it was refused (too many alive).
class IFlyingItemsSpawner : public IService {
public:
    virtual FlyingItem* SpawnFlyingItem(FlyingItemId id, engine::Vector3 worldPosition, std::string text,
                                        engine::Color color, float duration) = 0;
    virtual FlyingItem* SpawnFlyingItem(FlyingItemId id, engine::Vector3 worldPosition) = 0;
    virtual FlyingItem* SpawnFlyingItem(FlyingItemId id, engine::Vector3 worldPosition, std::string text) = 0;
    virtual FlyingItem* SpawnFlyingItem(FlyingItemId id, engine::Vector3 worldPosition, std::string text,
                                        engine::Color color) = 0;
};

}  // namespace lawn
