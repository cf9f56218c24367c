#include "game/city/Map.h"

#include <utility>

#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/services/Injection.h"
#include "game/progression/IBoostersManager.h"

namespace lawn {

void Map::DescribeType(engine::TypeBuilder<Map>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &Map::Construct);
}

void Map::Construct(ICurrencyManager* currencyManager, IPlayerProgressManager* playerProgressManager,
                    IBoostersManager* boostersManager) {
    this->currencyManager = currencyManager;
    this->playerProgressManager = playerProgressManager;
    this->boostersManager = boostersManager;
}

// The map has no areas yet, so there is nothing to start before reporting completion.
engine::Routine Map::Initialize(std::function<void()> onComplete) {
    if (onComplete) onComplete();
    co_return;
}

}  // namespace lawn
