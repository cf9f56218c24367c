#pragma once
// The city's areas in unlock order.
#include <string>

#include "engine/types/FieldVisitor.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/AreaId.h"
#include "game/core/configs/ConfigsContainerList.h"

namespace lawn {

struct AreaConfig {
    AreaId Id = AreaId::None;
    // Shown on the area's locked sign.
    std::string Name;

    void VisitFields(engine::FieldVisitor& visitor) {
        visitor.Field("Id", Id);
        visitor.Field("Name", Name);
    }
};

class MapConfig : public ConfigsContainerList<AreaConfig> {
public:
    static void DescribeType(engine::TypeBuilder<MapConfig>& type);
};

}  // namespace lawn
