/*
 * Enters the owner and its spawner in the type registry, under the names used to create them.
 */
#include "game/city/owners/OwnerTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/city/owners/LawnOwner.h"
#include "game/city/owners/LawnOwnersSpawner.h"

namespace lawn {

void RegisterOwnerTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<LawnOwner>("LawnOwner");
    types.Describe<LawnOwnersSpawner>("LawnOwnersSpawner");
}

}  // namespace lawn
