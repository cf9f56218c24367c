#include "game/city/MapConfig.h"

namespace lawn {

void MapConfig::DescribeType(engine::TypeBuilder<MapConfig>& type) { type.Base<engine::ScriptableObject>().Factory(); }

}  // namespace lawn
