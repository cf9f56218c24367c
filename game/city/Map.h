#pragma once
// The city map: the areas in their unlock order.
#include <functional>

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class ICurrencyManager;
class IPlayerProgressManager;
class IBoostersManager;

class Map : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<Map>& type);

    // The city's start-up routine; `onComplete` (may be empty) runs at its end.
    engine::Routine Initialize(std::function<void()> onComplete);

private:
    void Construct(ICurrencyManager* currencyManager, IPlayerProgressManager* playerProgressManager,
                   IBoostersManager* boostersManager);

    ICurrencyManager* currencyManager = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IBoostersManager* boostersManager = nullptr;
};

}  // namespace lawn
