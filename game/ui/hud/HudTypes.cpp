/*
 * Registers the experience bar, the grass bar and the upgrade marker by name, once the counter
 * types are in place.
 */
#include "game/ui/hud/HudTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/ui/counters/CounterTypes.h"
#include "game/ui/hud/ExperienceProgressBar.h"
#include "game/ui/hud/GrassProgressBarHandler.h"
#include "game/ui/hud/RedIndicatorGlobalUpgradesUpdater.h"

namespace lawn {

void RegisterHudTypes() {
    // The experience bar names the counter as its base.
    RegisterCounterTypes();
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<ExperienceProgressBar>("ExperienceProgressBar");
    // This type and the next derive directly from the engine's Component, so they need nothing
    // from the counter table.
    types.Describe<GrassProgressBarHandler>("GrassProgressBarHandler");
    types.Describe<RedIndicatorGlobalUpgradesUpdater>("RedIndicatorGlobalUpgradesUpdater");
}

}  // namespace lawn
