/*
 * Describes the worker as a Citizen, without a factory because StartWorkRoutine is left to derived
 * kinds, and visits its fields after the inherited ones.
 */
#include "game/city/characters/Worker.h"

#include "engine/types/FieldVisitor.h"
#include "game/city/buildings/CharacterBoxTransformer.h"

namespace lawn {

void Worker::DescribeType(engine::TypeBuilder<Worker>& type) { type.Base<Citizen>(); }

void Worker::VisitFields(engine::FieldVisitor& visitor) {
    Citizen::VisitFields(visitor);
    visitor.Field("WorkerId", WorkerId);
    visitor.Required("BoxTransformer", BoxTransformer);
}

}  // namespace lawn
