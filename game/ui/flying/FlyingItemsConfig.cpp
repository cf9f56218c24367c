/*
 * Describes the flying-item config to the engine's type table and field visitors; an entry's
 * Template is declared required, and the container's own fields are visited before the live-item
 * cap.
 */
#include "game/ui/flying/FlyingItemsConfig.h"

#include "engine/types/FieldVisitor.h"

namespace lawn {

void FlyingItemConfig::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Id", Id);
    visitor.Required("Template", Template);
}

void FlyingItemsConfig::DescribeType(engine::TypeBuilder<FlyingItemsConfig>& type) {
    type.Base<engine::ScriptableObject>().Factory();
}

void FlyingItemsConfig::VisitFields(engine::FieldVisitor& visitor) {
    ConfigsContainerDictionary::VisitFields(visitor);
    visitor.Field("MaxFlyingItemsCount", MaxFlyingItemsCount);
}

}  // namespace lawn
