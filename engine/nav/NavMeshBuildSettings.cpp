/*
 * Lists the build settings by name for a FieldVisitor and checks their ranges, throwing at the
 * first value out of range.
 */
#include "engine/nav/NavMeshBuildSettings.h"

#include <cmath>
#include <string>

#include "engine/core/Errors.h"
#include "engine/types/FieldVisitor.h"

namespace engine {
namespace {

// The test is negated so that NaN, which fails each comparison, is rejected too; isfinite then
// catches infinity.
void RequirePositive(const char* name, float value) {
    if (!(value > 0.0f) || !std::isfinite(value)) throw ArgumentOutOfRangeError(name, std::to_string(value));
}

// Zero passes here: a zero radius, climb or region area rounds to 0 cells, while a zero cell size
// would be a divisor.
void RequireNonNegative(const char* name, float value) {
    if (!(value >= 0.0f) || !std::isfinite(value)) throw ArgumentOutOfRangeError(name, std::to_string(value));
}

}  // namespace

void NavMeshBuildSettings::VisitFields(FieldVisitor& visitor) {
    visitor.Field("agentRadius", agentRadius);
    visitor.Field("agentHeight", agentHeight);
    visitor.Field("agentClimb", agentClimb);
    visitor.Field("agentSlope", agentSlope);
    visitor.Field("cellSize", cellSize);
    visitor.Field("cellHeight", cellHeight);
    visitor.Field("minRegionArea", minRegionArea);
}

void NavMeshBuildSettings::Validate() const {
    RequireNonNegative("agentRadius", agentRadius);
    RequirePositive("agentHeight", agentHeight);
    RequireNonNegative("agentClimb", agentClimb);
    // The upper bound is exclusive: 89.9 passes, 90 and NaN throw.
    if (!(agentSlope >= 0.0f && agentSlope < 90.0f))
        throw ArgumentOutOfRangeError("agentSlope", std::to_string(agentSlope));
    RequirePositive("cellSize", cellSize);
    RequirePositive("cellHeight", cellHeight);
    RequireNonNegative("minRegionArea", minRegionArea);
}

}  // namespace engine
