/*
 * Fills the type registry for the effects: the engine's render types first, then the two effect
 * components and their config, each under the name passed as a string.
 */
#include "game/ui/effects/EffectsTypes.h"

#include "engine/render/RenderTypes.h"
#include "engine/types/TypeRegistry.h"
#include "game/ui/effects/EffectsConfig.h"
#include "game/ui/effects/Fireworks.h"
#include "game/ui/effects/ParticlesEffect.h"

namespace lawn {

void RegisterEffectsTypes() {
    // The effect templates are particle systems.
    engine::RegisterRenderTypes();
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<ParticlesEffect>("ParticlesEffect");
    types.Describe<Fireworks>("Fireworks");
    types.Describe<EffectsConfig>("EffectsConfig");
}

}  // namespace lawn
