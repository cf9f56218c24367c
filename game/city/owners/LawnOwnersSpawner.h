#pragma once
// Creates each block's owner the first time a mower picks the block, at most one per block, and
// brings it back when the block's grass is cleared. Owners stay registered for the run.
#include <unordered_map>

#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Task.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class Block;
class IAssetsProvider;
class IConfigsProvider;
class LawnOwner;

class LawnOwnersSpawner : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<LawnOwnersSpawner>& type);

    // Removes the block's entry; the first block's owner template is released with it.
    void RemoveLawnOwner(Block* block);
    // The block's owner; nullptr while it is being created or when the block has none.
    LawnOwner* GetLawnOwner(Block* block) const;
    bool HasEntry(Block* block) const { return lawnOwners.contains(block); }

    engine::Task<void> TryToSpawnAndShowOwnerStartSequence(Block* block);
    void TryToShowOwnerSuccessSequence(Block* block);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Construct(IConfigsProvider* configsProvider, IAssetsProvider* assetsProvider);
    static engine::Task<void> SpawnAndShow(engine::Ref<LawnOwnersSpawner> self, engine::Ref<Block> block);

    IConfigsProvider* configsProvider = nullptr;
    IAssetsProvider* assetsProvider = nullptr;
    // An entry holds no owner while its owner is being created.
    std::unordered_map<Block*, engine::Ref<LawnOwner>> lawnOwners;
    engine::Subscription targetBlockFoundSubscription;
    engine::Subscription blockGrassClearedSubscription;
};

}  // namespace lawn
