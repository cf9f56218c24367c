/*
 * Turns two game events into owner appearances. A mower finding its target block leads to
 * SpawnAndShow, which reserves the block in `lawnOwners`, awaits the template's instance, then
 * parents, initializes and starts the owner. A cleared block looks its owner up in the same map
 * and starts the success sequence. The map is the shared state: a present key blocks further
 * spawns, even while its value is still empty.
 */
#include "game/city/owners/LawnOwnersSpawner.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "game/city/characters/CharactersConfig.h"
#include "game/city/map/Block.h"
#include "game/city/mowers/LawnMower.h"
#include "game/city/owners/LawnOwner.h"
#include "game/city/owners/LawnOwnerConfig.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/services/Injection.h"

namespace lawn {

namespace {

// The first block of every area always gets the first owner.
constexpr std::int32_t FirstBlockId = 1;

}  // namespace

void LawnOwnersSpawner::DescribeType(engine::TypeBuilder<LawnOwnersSpawner>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &LawnOwnersSpawner::Construct);
}

void LawnOwnersSpawner::Construct(IConfigsProvider* configsProvider, IAssetsProvider* assetsProvider) {
    this->configsProvider = configsProvider;
    this->assetsProvider = assetsProvider;
}

void LawnOwnersSpawner::OnEnable() {
    // The handlers capture `this`, so OnDisable has to drop both subscriptions. The spawn task is
    // detached, as the event does not wait for it.
    targetBlockFoundSubscription = LawnMower::OnTargetBlockFound().Subscribe(
        [this](Block* block) { TryToSpawnAndShowOwnerStartSequence(block).Forget(); });
    blockGrassClearedSubscription =
        Block::OnBlockGrassCleared().Subscribe([this](Block* block) { TryToShowOwnerSuccessSequence(block); });
}

void LawnOwnersSpawner::OnDisable() {
    targetBlockFoundSubscription.Reset();
    blockGrassClearedSubscription.Reset();
}

// A missing entry and an entry still without its owner both give nullptr; HasEntry tells them
// apart.
LawnOwner* LawnOwnersSpawner::GetLawnOwner(Block* block) const {
    auto entry = lawnOwners.find(block);
    return entry == lawnOwners.end() ? nullptr : entry->second.Get();
}

engine::Task<void> LawnOwnersSpawner::TryToSpawnAndShowOwnerStartSequence(Block* block) {
    // The raw pointers become Refs here because the task can outlast both the spawner and the
    // block.
    return SpawnAndShow(engine::Ref<LawnOwnersSpawner>(this), engine::Ref<Block>(block));
}

// A block stays reserved from the request on, so mowers arriving while its owner is being
// created make no second one.
engine::Task<void> LawnOwnersSpawner::SpawnAndShow(engine::Ref<LawnOwnersSpawner> self, engine::Ref<Block> block) {
    if (!self || !block || self->lawnOwners.contains(block.Get())) co_return;
    const CharactersConfig& characters = *self->configsProvider->GetConfig<CharactersConfig>();
    // Block 1 takes entry 0 of the configs; a block with Id 7, say, gets a random one.
    const LawnOwnerConfig* config =
        block->Id == FirstBlockId ? characters.LawnOwnersConfigs.at(0) : characters.GetRandomLawnOwnerConfig();
    // Kept apart from the Ref, as the key under which the entry is both reserved and filled.
    Block* key = block.Get();
    self->lawnOwners.emplace(key, engine::Ref<LawnOwner>());
    LawnOwner* owner = co_await self->assetsProvider->InstantiateAsync<LawnOwner>(config->Template,
                                                                                  InjectionMethod::SceneObjectHierarchy);
    if (!owner) {
        engine::LogError("The lawn owner template " + config->Template.AssetGUID() + " holds no LawnOwner.");
        co_return;
    }
    // Spawner or block vanished during the load, so the new instance has nowhere to belong and is
    // destroyed at once.
    if (!self || !block) {
        engine::Destroy(&owner->sceneObject());
        co_return;
    }
    self->lawnOwners[key] = engine::Ref<LawnOwner>(owner);
    owner->transform().SetParent(&block->transform(), false);
    // Has to precede ShowStartSequence, whose routine dereferences the config.
    owner->Initialize(self.Get(), config, block.Get());
    owner->ShowStartSequence();
}

void LawnOwnersSpawner::TryToShowOwnerSuccessSequence(Block* block) {
    if (LawnOwner* owner = GetLawnOwner(block)) owner->ShowSuccessSequence();
}

void LawnOwnersSpawner::RemoveLawnOwner(Block* block) {
    lawnOwners.erase(block);
    // The block is read after its entry is gone, so it must still exist or be null. Ids other than
    // 1 stop here, since the release below concerns the first config's template, the one block 1
    // was given.
    if (!block || block->Id != FirstBlockId) return;
    const CharactersConfig& characters = *configsProvider->GetConfig<CharactersConfig>();
    if (!characters.LawnOwnersConfigs.empty()) assetsProvider->Release(characters.LawnOwnersConfigs.front()->Template);
}

}  // namespace lawn
