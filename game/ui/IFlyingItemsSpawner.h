#pragma once
#include "game/core/services/IService.h"

namespace lawn {

// Spawns flying texts by FlyingItemId at a world position.
class IFlyingItemsSpawner : public IService {};

}  // namespace lawn
