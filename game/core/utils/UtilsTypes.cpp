/*
 * Adds three scene tools to the shared type registry. Creating one by name needs this call first,
 * and the string given here is the name it goes by.
 */
#include "game/core/utils/UtilsTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/core/utils/ChildrenRandomActivator.h"
#include "game/core/utils/DebugTimeStopper.h"
#include "game/core/utils/PositionYRandomizer.h"

namespace lawn {

void RegisterUtilsTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<ChildrenRandomActivator>("ChildrenRandomActivator");
    types.Describe<PositionYRandomizer>("PositionYRandomizer");
    types.Describe<DebugTimeStopper>("DebugTimeStopper");
}

}  // namespace lawn
