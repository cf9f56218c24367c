/*
 * Enters the attract animation classes in the engine's type registry, each under its class name,
 * and thereby ties every name to that class's DescribeType.
 */
#include "game/ui/attract/AttractTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/ui/attract/AttractAnimation.h"
#include "game/ui/attract/AttractAnimationCanvasGroupFadePop.h"
#include "game/ui/attract/AttractAnimationPopup.h"
#include "game/ui/attract/AttractAnimationScale.h"
#include "game/ui/attract/AttractAnimationSplash.h"
#include "game/ui/attract/AttractAnimationTransparencyPop.h"

namespace lawn {

void RegisterAttractTypes() {
    auto& types = engine::TypeRegistry::Instance();
    // The base is described without a Factory() call, unlike the five kinds below it, which are
    // the ones meant to be created. A new kind needs its own entry here to be registered by this
    // function.
    types.Describe<AttractAnimation>("AttractAnimation");
    types.Describe<AttractAnimationPopup>("AttractAnimationPopup");
    types.Describe<AttractAnimationScale>("AttractAnimationScale");
    types.Describe<AttractAnimationSplash>("AttractAnimationSplash");
    types.Describe<AttractAnimationCanvasGroupFadePop>("AttractAnimationCanvasGroupFadePop");
    types.Describe<AttractAnimationTransparencyPop>("AttractAnimationTransparencyPop");
}

}  // namespace lawn
