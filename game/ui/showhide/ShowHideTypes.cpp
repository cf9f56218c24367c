// The type table of the show/hide components.
#include "game/ui/showhide/ShowHideTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/ui/showhide/CanvasGroupFader.h"
#include "game/ui/showhide/GameObjectShower.h"
#include "game/ui/showhide/ImageFader.h"
#include "game/ui/showhide/RendererFader.h"
#include "game/ui/showhide/ShowerHider.h"
#include "game/ui/showhide/SpriteRendererFader.h"
#include "game/ui/showhide/SpriteRenderersFader.h"

namespace lawn {

// ShowerHider is described without a factory, so it serves just as the base that the six concrete
// kinds name in their own DescribeType.
void RegisterShowHideTypes() {
    auto& types = engine::TypeRegistry::Instance();
    // Each string is the name its component is registered under, independent of the C++ class
    // name. A new kind needs a line here as well as its own DescribeType.
    types.Describe<ShowerHider>("ShowerHider");
    types.Describe<CanvasGroupFader>("CanvasGroupFader");
    types.Describe<GameObjectShower>("GameObjectShower");
    types.Describe<ImageFader>("ImageFader");
    types.Describe<RendererFader>("RendererFader");
    types.Describe<SpriteRendererFader>("SpriteRendererFader");
    types.Describe<SpriteRenderersFader>("SpriteRenderersFader");
}

}  // namespace lawn
