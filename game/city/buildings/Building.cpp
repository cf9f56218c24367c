/*
 * Describes the common base of buildings, without a factory as it is abstract, and visits its Id.
 */
#include "game/city/buildings/Building.h"

#include "engine/types/FieldVisitor.h"

namespace lawn {

void Building::DescribeType(engine::TypeBuilder<Building>& type) { type.Base<engine::Component>(); }

void Building::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("Id", Id); }

}  // namespace lawn
