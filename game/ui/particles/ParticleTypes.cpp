/*
 * Puts the particle, its system and the per-currency player into the shared type registry under
 * the names given here, after the UI types they build on.
 */
#include "game/ui/particles/ParticleTypes.h"

#include "engine/types/TypeRegistry.h"
#include "engine/ui/UITypes.h"
#include "game/ui/particles/AttractableParticleUI.h"
#include "game/ui/particles/AttractableParticlesSystemUI.h"
#include "game/ui/particles/CurrencyAttractableParticlesPlayer.h"

namespace lawn {

void RegisterAttractableParticleTypes() {
    // The particle templates are UI images under a rect transform.
    engine::RegisterUITypes();
    // The registry is taken by reference, so the descriptions land in the shared instance.
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<AttractableParticleUI>("AttractableParticleUI");
    types.Describe<AttractableParticlesSystemUI>("AttractableParticlesSystemUI");
    types.Describe<CurrencyAttractableParticlesPlayer>("CurrencyAttractableParticlesPlayer");
}

}  // namespace lawn
