/*
 * Registers the flying items and their config by name, after the render and UI types that their
 * templates use.
 */
#include "game/ui/flying/FlyingTypes.h"

#include "engine/render/RenderTypes.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/UITypes.h"
#include "game/ui/flying/FlyingItem.h"
#include "game/ui/flying/FlyingItemUI.h"
#include "game/ui/flying/FlyingItemWorld.h"
#include "game/ui/flying/FlyingItemsConfig.h"

namespace lawn {

void RegisterFlyingTypes() {
    // The templates carry labels, canvases and sprite renderers.
    engine::RegisterRenderTypes();
    engine::RegisterUITypes();
    auto& types = engine::TypeRegistry::Instance();
    // Described before the two kinds that name it as their base; it gets no factory because its
    // Play is pure virtual.
    types.Describe<FlyingItem>("FlyingItem");
    types.Describe<FlyingItemUI>("FlyingItemUI");
    types.Describe<FlyingItemWorld>("FlyingItemWorld");
    types.Describe<FlyingItemsConfig>("FlyingItemsConfig");
}

}  // namespace lawn
