/*
 * Fills the shared type registry with the scene components, one entry per class, each under a text
 * name. The names are string literals, so renaming a class leaves its registered name as it was.
 */
#include "game/core/scene/SceneTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/core/scene/AnimatorRootMotionExtractor.h"
#include "game/core/scene/CameraFacingComponents.h"
#include "game/core/scene/OffsetAnimator.h"
#include "game/core/scene/Rotator.h"
#include "game/core/scene/StartupComponents.h"
#include "game/core/scene/WorldPositionOffset.h"

namespace lawn {

void RegisterSceneTypes() {
    auto& types = engine::TypeRegistry::Instance();
    // Nothing ties the template argument to the text beside it, so a new entry needs both set by
    // hand.
    types.Describe<AnimatorRootMotionExtractor>("AnimatorRootMotionExtractor");
    types.Describe<DeactivateOnAwake>("DeactivateOnAwake");
    types.Describe<DeactivateOnStart>("DeactivateOnStart");
    types.Describe<DestroyOnLoad>("DestroyOnLoad");
    types.Describe<KeepAcrossScenes>("KeepAcrossScenes");
    types.Describe<LookAsCamera>("LookAsCamera");
    types.Describe<LookAtCamera>("LookAtCamera");
    types.Describe<LookAwayFromCamera>("LookAwayFromCamera");
    types.Describe<OffsetAnimator>("OffsetAnimator");
    types.Describe<Rotator>("Rotator");
    types.Describe<WorldPositionOffset>("WorldPositionOffset");
}

}  // namespace lawn
