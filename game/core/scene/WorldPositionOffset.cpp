/*
 * Re-places the object each Update from its pivot's position.
 */
#include "game/core/scene/WorldPositionOffset.h"

#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void WorldPositionOffset::DescribeType(engine::TypeBuilder<WorldPositionOffset>& type) {
    type.Base<engine::Component>().Factory();
}

void WorldPositionOffset::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("pivot", pivot);
    visitor.Field("offset", offset);
}

void WorldPositionOffset::Update() {
    if (!pivot) return;  // a template left unwired: nothing to follow
    // Plain addition, so the pivot's rotation never turns the offset: pivot (1,0,0) with offset
    // (0,2,0) gives (1,2,0).
    transform().SetPosition(pivot->position() + offset);
}

}  // namespace lawn
