#include "game/progression/idle/IdleDataRange.h"

#include "engine/math/Mathf.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void IdleDataRange::DescribeType(engine::TypeBuilder<IdleDataRange>& type) { type.Base<IdleData>().Factory(); }

void IdleDataRange::VisitFields(engine::FieldVisitor& visitor) {
    IdleData::VisitFields(visitor);
    visitor.Field("valueRange", valueRange);
    visitor.Field("levelsRange", levelsRange);
}

float IdleDataRange::Value(int level) const {
    const float offset = static_cast<float>(level) - static_cast<float>(levelsRange.x);
    const float span = static_cast<float>(levelsRange.y) - static_cast<float>(levelsRange.x);
    // A span of one level divides by zero; the clamp turns that into the first or last value.
    const float t = engine::Mathf::Clamp01(offset / span);
    return valueRange.x + (valueRange.y - valueRange.x) * t;
}

int IdleDataRange::LevelUp(int level) const { return level >= levelsRange.y ? levelsRange.y : level + 1; }

}  // namespace lawn
