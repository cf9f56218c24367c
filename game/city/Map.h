#pragma once
// The city map: the areas in their unlock order, the mowers' brush-colour generator and the
// points where boosters are placed. Spawned from the city template after the main scene loads;
// its start-up routine starts the areas one after another.
#include <functional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/AreaId.h"
#include "game/city/BuildingId.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class Area;
class Building;
class Currency;
class ICurrencyManager;
class IPlayerProgressManager;
class IBoostersManager;
class UniqueColorGenerator;

class Map : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<Map>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // In start-up order.
    std::vector<engine::Ref<Area>> Areas;
    std::vector<engine::Ref<engine::Transform>> BoostersPoints;

    lawn::UniqueColorGenerator* UniqueColorGenerator() const { return uniqueColorGenerator.Get(); }
    void SetUniqueColorGenerator(lawn::UniqueColorGenerator* value);

    // The city's start-up routine: each area's own start-up to its end, then the area's saved
    // state applied; `onComplete` (may be empty) runs at the end. A saved state that is not a
    // state ends it with an ArgumentOutOfRangeError.
    engine::Routine Initialize(std::function<void()> onComplete);

    // The first area with the id, or nullptr.
    Area* GetArea(AreaId id) const;
    // The first building with the id over the areas in order, or nullptr.
    Building* GetBuilding(BuildingId id) const;
    // Unlocks the area whose save entry follows the cleared one's, when it is still locked.
    void TryUnlockNextArea(AreaId cleanAreaId);

private:
    void Construct(ICurrencyManager* currencyManager, IPlayerProgressManager* playerProgressManager,
                   IBoostersManager* boostersManager);
    static engine::Routine InitializeRoutine(engine::Ref<Map> self, std::function<void()> onComplete);
    static void ApplySavedState(Area& area);

    engine::Ref<lawn::UniqueColorGenerator> uniqueColorGenerator;
    ICurrencyManager* currencyManager = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IBoostersManager* boostersManager = nullptr;
    Currency* experience = nullptr;
};

}  // namespace lawn
