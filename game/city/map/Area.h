#pragma once
// One area of the city: its grass, its blocks and its props. Its state (locked, unlocked,
// bought) lives only in its save entry. Unlocked means it can be bought now: it looks locked but
// shows the placeholder sign instead of the lock.
//
// When every block is cleared the area counts a clearing, unlocks the next area of the save
// list, grows its grass back, makes its blocks payable again and raises OnGrassCleared.
#include <utility>
#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/AreaId.h"
#include "game/city/BuildingId.h"
#include "game/city/TierId.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class AreaProp;
class Block;
class Building;
class Currency;
class Grass;
class ICurrencyManager;
class IConfigsProvider;
class IPlayerProgressManager;
class Map;
class SaveLoadManager;
struct AreaConfig;

class Area : public engine::Component, public IInjectable {
public:
    using AreaData = PlayerProgress::AreasData::AreaData;

    static void DescribeType(engine::TypeBuilder<Area>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Raised once per clearing, after the grass grew back and the blocks became payable again.
    static engine::Event<Area*>& OnGrassCleared();

    AreaId Id = AreaId::None;
    std::vector<engine::Ref<Block>> Blocks;
    std::vector<engine::Ref<AreaProp>> areaProps;

    // The buildings standing in the area, set in the scene.
    const std::vector<engine::Ref<Building>>& Buildings() const { return buildings; }
    void SetBuildings(std::vector<engine::Ref<Building>> value) { buildings = std::move(value); }
    // The first building with the id, or nullptr.
    Building* GetBuilding(BuildingId id) const;
    bool AreAllBuildingsReady() const;
    // For a bought area: unlocks the building of the first office entry of the save data.
    void TryUnlockFirstBuilding();

    lawn::Grass* Grass() const { return grass.Get(); }
    void SetGrass(lawn::Grass* value);
    lawn::Map* Map() const { return map.Get(); }

    // The area's start-up routine: the saved mask, the props, the grass and its first read-back,
    // then the blocks, then the buildings, waiting until every building is initialized.
    engine::Routine Initialize();

    void SetLocked();
    void SetUnlocked();
    // Also unlocks the first office (TryUnlockFirstBuilding).
    void SetBought();
    void SetCleared();
    void TryClearArea();
    void PlaySplash();

    // The unfinished block of a tier in the mower's search order (the first tier that has one)
    // with the fewest mowers, then the nearest, then the first listed; nullptr when none suits.
    // Blocks reserved for another tier are never given.
    Block* GetClosestUnfinishedBlockWithLeastWorkers(engine::Vector3 origin, TierId preferredTier) const;
    std::vector<Block*> GetAllUnfinishedBlocks() const;
    int GetClearedBlocksCount() const;
    float GrassCompletion() const;
    bool ContainsBlock(const Block* block) const;

    void SavePaintableTexture();
    bool LoadPaintableTexture();
    bool CanBeUnlocked() const;

    // KeyNotFoundError when the map config or the save record has no entry for Id.
    const AreaConfig& Config() const;
    AreaData& Data() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Construct(IConfigsProvider* configsProvider, ICurrencyManager* currencyManager,
                   IPlayerProgressManager* playerProgressManager, SaveLoadManager* saveLoadManager);
    void HandleBlockGrassCleared(Block* block);
    static engine::Routine InitializeRoutine(engine::Ref<Area> self);

    engine::Ref<lawn::Grass> grass;
    std::vector<engine::Ref<Building>> buildings;
    IConfigsProvider* configsProvider = nullptr;
    ICurrencyManager* currencyManager = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    engine::Ref<SaveLoadManager> saveLoadManager;
    Currency* experience = nullptr;
    engine::Ref<lawn::Map> map;
};

}  // namespace lawn
