/*
 * Starts the city's areas one by one, puts each into its saved state and answers lookups of areas
 * and buildings. Initialize has to finish before the states can be relied on, since an area gets
 * its own only after its start-up has ended. Later unlocks follow the order of the save record,
 * while start-up and lookups follow the Areas list.
 */
#include "game/city/Map.h"

#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/text/EnumNames.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/grass/UniqueColorGenerator.h"
#include "game/city/map/Area.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/Injection.h"
#include "game/progression/IBoostersManager.h"

namespace lawn {

using AreaState = PlayerProgress::AreasData::AreaData::State;

void Map::DescribeType(engine::TypeBuilder<Map>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &Map::Construct);
}

void Map::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("Areas", Areas);
    visitor.Required("UniqueColorGenerator", uniqueColorGenerator);
    visitor.Required("BoostersPoints", BoostersPoints);
}

void Map::Construct(ICurrencyManager* currencyManager, IPlayerProgressManager* playerProgressManager,
                    IBoostersManager* boostersManager) {
    this->currencyManager = currencyManager;
    this->playerProgressManager = playerProgressManager;
    this->boostersManager = boostersManager;
    if (currencyManager) currencyManager->TryGetCurrency(CurrencyId::Experience, experience);
}

// Runs on the routine runner, which outlives the city: it ends quietly if the map goes first.
engine::Routine Map::Initialize(std::function<void()> onComplete) {
    // The routine gets a Ref to the map instead of `this`, so that after each wait it can tell
    // whether the map still exists.
    return InitializeRoutine(engine::Ref<Map>(this), std::move(onComplete));
}

engine::Routine Map::InitializeRoutine(engine::Ref<Map> self, std::function<void()> onComplete) {
    for (std::size_t i = 0; self && i < self->Areas.size(); ++i) {
        // A copy of the Ref, since the list goes away with the map during the wait. The entry must
        // be live here: it is used without a test.
        engine::Ref<Area> area = self->Areas[i];
        co_await area->Initialize();
        // Either may be gone after the wait. Ending here skips the remaining areas, the booster
        // and onComplete.
        if (!self || !area) co_return;
        ApplySavedState(*area);
    }
    if (!self) co_return;
    // Comes after the loop, so the booster is tried with all areas in their saved states.
    if (self->boostersManager) self->boostersManager->TrySpawnSpeedUpBooster();
    if (onComplete) onComplete();
}

void Map::ApplySavedState(Area& area) {
    AreaState state = area.Data().CurrentState;
    switch (state) {
        case AreaState::Bought: area.SetBought(); break;
        case AreaState::Unlocked: area.SetUnlocked(); break;
        case AreaState::Locked: area.SetLocked(); break;
        // Reached by a number in the save that matches no state; the error also keeps onComplete
        // from running.
        default:
            throw engine::ArgumentOutOfRangeError("CurrentState", std::to_string(static_cast<std::int32_t>(state)));
    }
}

Area* Map::GetArea(AreaId id) const {
    for (auto& area : Areas)
        if (Area* a = area.Get(); a && a->Id == id) return a;
    return nullptr;
}

void Map::SetUniqueColorGenerator(lawn::UniqueColorGenerator* value) {
    uniqueColorGenerator = engine::Ref<lawn::UniqueColorGenerator>(value);
}

Building* Map::GetBuilding(BuildingId id) const {
    for (auto& area : Areas)
        if (Area* a = area.Get())
            if (Building* building = a->GetBuilding(id)) return building;
    return nullptr;
}

void Map::TryUnlockNextArea(AreaId cleanAreaId) {
    auto& areas = *playerProgressManager->PlayerProgress()->Areas;
    auto* next = areas.GetNextAreaData(cleanAreaId);
    // Nothing follows the last area, and an unlocked or bought one must not fall back to unlocked,
    // so a repeated call for the same area does no harm.
    if (!next || next->CurrentState != AreaState::Locked) return;
    Area* area = GetArea(next->Id);
    // The save lists an area that the map lacks: save and city template do not match.
    if (!area) throw engine::KeyNotFoundError("The map has no area " + engine::ToString(next->Id) + " to unlock");
    area->SetUnlocked();
}

}  // namespace lawn
