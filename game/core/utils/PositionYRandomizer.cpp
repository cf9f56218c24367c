/*
 * Shifts an object's y by a random offset from a configurable range, leaving x and z alone.
 */
#include "game/core/utils/PositionYRandomizer.h"

#include "engine/object/Transform.h"
#include "engine/random/Random.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void PositionYRandomizer::DescribeType(engine::TypeBuilder<PositionYRandomizer>& type) {
    type.Base<engine::Component>().Factory();
}

void PositionYRandomizer::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("range", range); }

void PositionYRandomizer::Randomize() {
    engine::Vector3 position = transform().position();
    // Added to the current height, so repeated calls accumulate.
    position.y += engine::Random::Range(range.x, range.y);
    transform().SetPosition(position);
}

}  // namespace lawn
