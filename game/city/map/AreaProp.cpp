/*
 * Stores the link from a prop to its area, set during the area's start-up.
 */
#include "game/city/map/AreaProp.h"

#include "game/city/map/Area.h"

namespace lawn {

void AreaProp::DescribeType(engine::TypeBuilder<AreaProp>& type) { type.Base<engine::Component>(); }

void AreaProp::Initialize(Area* owner) { area = engine::Ref<Area>(owner); }

}  // namespace lawn
