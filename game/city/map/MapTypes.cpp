// The type table of the city map: areas, blocks, grass, area props and their configs.
#include "game/city/map/MapTypes.h"

#include "engine/nav/NavTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/UITypes.h"
#include "game/city/Map.h"
#include "game/city/MapConfig.h"
#include "game/city/TiersConfig.h"
#include "game/city/map/Area.h"
#include "game/city/map/AreaLockedView.h"
#include "game/city/map/AreaProp.h"
#include "game/city/map/AreaPropHideable.h"
#include "game/city/map/AreaPropRecolorable.h"
#include "game/city/map/Block.h"
#include "game/city/map/BlockView.h"
#include "game/city/map/Grass.h"

namespace lawn {

// Runs the three engine registrations first, then describes the map's own types in the one shared
// registry. Each type is entered under a string equal to its class name.
void RegisterMapTypes() {
    engine::RegisterRenderTypes();
    engine::RegisterNavTypes();
    engine::RegisterUITypes();
    auto& types = engine::TypeRegistry::Instance();
    // These strings are written out by hand, not derived from the template argument. Renaming a
    // class therefore leaves its registered name as it was, and a new map type stays unknown to
    // the registry until it gets a line of its own here.
    types.Describe<Map>("Map");
    types.Describe<MapConfig>("MapConfig");
    types.Describe<TiersConfig>("TiersConfig");
    types.Describe<Area>("Area");
    types.Describe<Grass>("Grass");
    types.Describe<Block>("Block");
    types.Describe<BlockView>("BlockView");
    types.Describe<AreaProp>("AreaProp");
    types.Describe<AreaPropHideable>("AreaPropHideable");
    types.Describe<AreaPropRecolorable>("AreaPropRecolorable");
    types.Describe<AreaLockedView>("AreaLockedView");
}

}  // namespace lawn
