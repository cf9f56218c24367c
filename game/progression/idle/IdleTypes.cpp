/*
 * Enters the idle upgrade types into the shared type registry, each under its class name. Bases
 * are described ahead of the classes built on them: IdleData before its infinite and ranged forms,
 * and IdleButton before IdleButtonProgress.
 */
#include "game/progression/idle/IdleTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/progression/idle/IdleAdapter.h"
#include "game/progression/idle/IdleButton.h"
#include "game/progression/idle/IdleButtonProgress.h"
#include "game/progression/idle/IdleData.h"
#include "game/progression/idle/IdleDataInfinite.h"
#include "game/progression/idle/IdleDataRange.h"
#include "game/progression/idle/IdleSystem.h"

namespace lawn {

void RegisterIdleTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<IdleData>("IdleData");
    types.Describe<IdleDataInfinite>("IdleDataInfinite");
    types.Describe<IdleDataRange>("IdleDataRange");
    types.Describe<IdleSystem>("IdleSystem");
    types.Describe<IdleAdapter>("IdleAdapter");
    types.Describe<IdleButton>("IdleButton");
    types.Describe<IdleButtonProgress>("IdleButtonProgress");
}

}  // namespace lawn
