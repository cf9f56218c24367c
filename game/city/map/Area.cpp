/*
 * Ties blocks, grass, props and buildings of an area to its save entry, which is looked up anew
 * through Data() at each use. Update drives the blocks; a paid block raises the event shared by
 * all blocks, the owning area picks it up, checks that its whole set is paid and runs the
 * clearing. Initialize has to finish before blocks and buildings are usable, since it suspends on
 * the grass reader and then on the buildings. Saving the mask hangs on the save manager's OnSave
 * while the component is enabled.
 */
#include "game/city/map/Area.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/text/EnumNames.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/Map.h"
#include "game/city/MapConfig.h"
#include "game/city/TiersConfig.h"
#include "game/city/buildings/Building.h"
#include "game/city/grass/RenderTextureDataProvider.h"
#include "game/city/map/AreaProp.h"
#include "game/city/map/Block.h"
#include "game/city/map/Grass.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/ExperienceConfig.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/SaveLoadManager.h"
#include "game/core/services/Injection.h"

namespace lawn {

void Area::DescribeType(engine::TypeBuilder<Area>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &Area::Construct);
}

void Area::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Id", Id);
    visitor.Required("Grass", grass);
    visitor.Required("Blocks", Blocks);
    visitor.Field("areaProps", areaProps);
    visitor.Field("buildings", buildings);
}

void Area::SetGrass(lawn::Grass* value) { grass = engine::Ref<lawn::Grass>(value); }

// One event shared by all areas, created on first use; listeners tell the areas apart by the
// argument.
engine::Event<Area*>& Area::OnGrassCleared() {
    static engine::Event<Area*> event;
    return event;
}

void Area::Construct(IConfigsProvider* configsProvider, ICurrencyManager* currencyManager,
                     IPlayerProgressManager* playerProgressManager, SaveLoadManager* saveLoadManager) {
    this->configsProvider = configsProvider;
    this->currencyManager = currencyManager;
    this->playerProgressManager = playerProgressManager;
    this->saveLoadManager = engine::Ref<SaveLoadManager>(saveLoadManager);
    // Looked up once here; if it leaves experience null, CanBeUnlocked asks the manager each time
    // instead.
    if (currencyManager) currencyManager->TryGetCurrency(CurrencyId::Experience, experience);
}

void Area::OnEnable() {
    if (SaveLoadManager* saves = saveLoadManager.Get()) saves->OnSave.Add(this, &Area::SavePaintableTexture);
    // This event is shared by the blocks of all areas, so the handler has to filter out foreign
    // ones.
    Block::OnBlockGrassCleared().Add(this, &Area::HandleBlockGrassCleared);
}

void Area::OnDisable() {
    if (SaveLoadManager* saves = saveLoadManager.Get()) saves->OnSave.Remove(this, &Area::SavePaintableTexture);
    Block::OnBlockGrassCleared().Remove(this, &Area::HandleBlockGrassCleared);
}

void Area::Update() {
    // A block paid in this loop can set off the area's whole clearing before the loop ends, so
    // nothing on that path may add to or remove from Blocks.
    for (auto& block : Blocks) block->UpdateCurrentGrassPixelsInBlock();
}

engine::Routine Area::Initialize() { return InitializeRoutine(engine::Ref<Area>(this)); }

// Static, with the area passed as a Ref by value: the routine's frame owns that Ref across
// suspensions, so the lambdas may capture it by reference and notice when the area is gone.
engine::Routine Area::InitializeRoutine(engine::Ref<Area> self) {
    self->map = engine::Ref<lawn::Map>(self->sceneObject().GetComponentInParent<lawn::Map>(true));
    self->LoadPaintableTexture();
    for (auto& prop : self->areaProps) prop->Initialize(self.Get());
    self->grass->Initialize();
    // A destroyed area also ends the wait, and the check after it leaves before anything is
    // dereferenced. Blocks come after this wait because they count their uncut pixels from the
    // reader's first copy.
    co_await engine::WaitUntil{[&self] { return !self || self->grass->RenderTextureDataProvider()->IsReady(); }};
    if (!self) co_return;
    for (auto& block : self->Blocks) block->Initialize(self.Get());
    for (auto& building : self->buildings) building->Initialize(nullptr);
    co_await engine::WaitUntil{[&self] { return !self || self->AreAllBuildingsReady(); }};
}

void Area::SetLocked() {
    // Data() throws when the save entry is missing, so a failure here leaves props and grass
    // untouched.
    Data().CurrentState = AreaData::State::Locked;
    for (auto& prop : areaProps) prop->SetLocked();
    grass->SetColor(configsProvider->GetConfig<MapConfig>()->LockedAreaGrassColor);
}

void Area::SetUnlocked() {
    Data().CurrentState = AreaData::State::Unlocked;
    for (auto& prop : areaProps) prop->SetUnlocked();
    grass->SetColor(configsProvider->GetConfig<MapConfig>()->LockedAreaGrassColor);
}

void Area::SetBought() {
    Data().CurrentState = AreaData::State::Bought;
    for (auto& prop : areaProps) prop->SetBought();
    grass->ResetColor();
    // Must follow the state change above, because it does nothing unless the saved state is
    // already Bought.
    TryUnlockFirstBuilding();
}

Building* Area::GetBuilding(BuildingId id) const {
    for (auto& building : buildings)
        if (Building* b = building.Get(); b && b->Id == id) return b;
    return nullptr;
}

bool Area::AreAllBuildingsReady() const {
    for (auto& building : buildings)
        if (!building->IsInitialized) return false;
    return true;
}

// The first office entry of the save data decides, so the offices create their entries in
// their scene order.
void Area::TryUnlockFirstBuilding() {
    AreaData& data = Data();
    if (data.CurrentState != AreaData::State::Bought || data.CharactersFactoriesData.empty()) return;
    // Only the front entry counts: if its id matches no building of this area, none is unlocked,
    // and a building already open is left alone.
    Building* first = GetBuilding(data.CharactersFactoriesData.front()->Id);
    if (first && first->IsLocked) first->Unlock();
}

void Area::HandleBlockGrassCleared(Block* block) {
    if (ContainsBlock(block)) TryClearArea();
}

// Waits for every block's reward, not only for its grass: a block whose last pixel went in the
// same frame as another block's is paid a moment later, and clearing first would take its
// reward away.
void Area::TryClearArea() {
    // With no blocks the loop below would find nothing unpaid and clear the area at once.
    if (Blocks.empty()) return;
    for (auto& block : Blocks)
        if (!block->IsRewardReceived()) return;
    SetCleared();
}

void Area::SetCleared() {
    Data().RegisterClearing();
    if (lawn::Map* owner = map.Get())
        owner->TryUnlockNextArea(Id);
    else
        engine::LogError(engine::ToString(Id) + " was cleared outside a map: no next area to unlock.");
    // Also starts a new generation of the reader, so a read-back taken before the regrowth
    // cannot bring the mowed pixels back.
    grass->RestoreGrass();
    // Runs after the regrowth because Clear makes a block payable and recounts it; a block still
    // counted as fully cut at that point could be paid a second time.
    for (auto& block : Blocks) block->Clear();
    PlaySplash();
    OnGrassCleared().Invoke(this);
}

void Area::PlaySplash() {
    for (auto& block : Blocks) block->PlaySplash();
}

// Tier order outranks everything else: a crowded block of an earlier tier beats an empty one of a
// later tier. Within a tier, a block with 1 mower at squared distance 25 beats one with 2 mowers
// at 4, as distance only breaks ties in mower count.
Block* Area::GetClosestUnfinishedBlockWithLeastWorkers(engine::Vector3 origin, TierId preferredTier) const {
    std::vector<Block*> unfinished = GetAllUnfinishedBlocks();
    if (unfinished.empty()) return nullptr;
    for (TierId tier : TiersConfig::GetTiersSearchOrder(preferredTier)) {
        Block* best = nullptr;
        std::size_t bestMowers = 0;
        float bestDistance = 0.0f;
        for (Block* block : unfinished) {
            BlockConfig config = block->Config();
            if (config.Tier != tier) continue;
            // A reserved block is skipped when the search has moved on from the preferred tier to
            // its own.
            if (config.Availability == TierAvailability::Only && config.Tier != preferredTier) continue;
            std::size_t mowers = block->CurrentLawnMowers().size();
            // The squared length orders distances the same way and saves a square root.
            float distance = (block->transform().position() - origin).SqrMagnitude();
            // Strictly better only, so on a full tie the earlier block stays.
            if (!best || mowers < bestMowers || (mowers == bestMowers && distance < bestDistance)) {
                best = block;
                bestMowers = mowers;
                bestDistance = distance;
            }
        }
        if (best) return best;
    }
    return nullptr;
}

std::vector<Block*> Area::GetAllUnfinishedBlocks() const {
    std::vector<Block*> unfinished;
    // A paid block reads 1 even if its mask still has grass, so it is left out here and counted in
    // GetClearedBlocksCount.
    for (auto& block : Blocks)
        if (block->GrassCompletion() < 1.0f) unfinished.push_back(block.Get());
    return unfinished;
}

int Area::GetClearedBlocksCount() const {
    int cleared = 0;
    for (auto& block : Blocks)
        if (block->GrassCompletion() >= 1.0f) ++cleared;
    return cleared;
}

float Area::GrassCompletion() const {
    float sum = 0.0f;
    for (auto& block : Blocks) sum += block->GrassCompletion();
    return sum / static_cast<float>(Blocks.size());
}

bool Area::ContainsBlock(const Block* block) const {
    for (auto& own : Blocks)
        if (own.Get() == block) return true;
    return false;
}

// The mask is stored under the text form of Id, and loading uses the same key, so renaming an
// AreaId value cuts the area off from its saved mask.
void Area::SavePaintableTexture() { grass->Save(engine::ToString(Id)); }

bool Area::LoadPaintableTexture() { return grass->Load(engine::ToString(Id)); }

bool Area::CanBeUnlocked() const {
    int level = configsProvider->GetConfig<MapConfig>()->GetExpLevelToCapture(Id);
    float previous = 0.0f;
    // Asks for the total of the level before the required one: for a required level of 5 it passes
    // 4. The second argument only receives a value that is not used here.
    float accumulated = configsProvider->GetConfig<ExperienceConfig>()->GetAccumulatedExp(level - 1, previous);
    if (Data().CurrentState == AreaData::State::Unlocked) return false;
    Currency& balance = experience ? *experience : currencyManager->GetCurrency(CurrencyId::Experience);
    // Reaching the total exactly is enough: with 300 needed, a balance of 300 passes and 299 does
    // not.
    return accumulated <= static_cast<float>(balance.Amount());
}

const AreaConfig& Area::Config() const {
    const AreaConfig* config = configsProvider->GetConfig<MapConfig>()->GetConfig(Id);
    if (!config) throw engine::KeyNotFoundError("The map config has no entry for " + engine::ToString(Id));
    return *config;
}

Area::AreaData& Area::Data() const {
    lawn::PlayerProgress* progress = playerProgressManager->PlayerProgress();
    // No save record, no area list and no entry for Id all end in the same exception, so callers
    // get a valid reference or none at all.
    AreaData* data = progress && progress->Areas ? progress->Areas->GetAreaData(Id) : nullptr;
    if (!data) throw engine::KeyNotFoundError("The save record has no entry for " + engine::ToString(Id));
    return *data;
}

}  // namespace lawn
