/*
 * Describes both debug components to the shared type registry, each under a string equal to its
 * class name.
 */
#include "game/ui/debug/DebugTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/ui/debug/DebugButtonAddPrice.h"
#include "game/ui/debug/DebugMenu.h"

namespace lawn {

void RegisterDebugTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<DebugMenu>("DebugMenu");
    types.Describe<DebugButtonAddPrice>("DebugButtonAddPrice");
}

}  // namespace lawn
