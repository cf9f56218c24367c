/*
 * Computes the value on a straight line that starts at level 0: an initialValue of 2 and a
 * valueIncrement of 0.5 give 4 at level 4.
 */
#include "game/progression/idle/IdleDataInfinite.h"

#include "engine/math/Numeric.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void IdleDataInfinite::DescribeType(engine::TypeBuilder<IdleDataInfinite>& type) { type.Base<IdleData>().Factory(); }

void IdleDataInfinite::VisitFields(engine::FieldVisitor& visitor) {
    IdleData::VisitFields(visitor);
    visitor.Field("initialValue", initialValue);
    visitor.Field("valueIncrement", valueIncrement);
}

float IdleDataInfinite::Value(int level) const { return initialValue + valueIncrement * static_cast<float>(level); }

// A plain level + 1 would be undefined behaviour at the largest int.
int IdleDataInfinite::LevelUp(int level) const { return engine::WrapAdd(level, 1); }

}  // namespace lawn
