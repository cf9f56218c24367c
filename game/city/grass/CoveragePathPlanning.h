#pragma once
// A mower's ring over the grass that is left: the outline polygon shrunk inward, so the mower
// eats the lawn from the outside in. Offsetting works in integer steps of a thousandth of a
// world unit.
#include <span>
#include <vector>

#include "engine/geometry/Polygon.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace lawn::CoveragePathPlanning {

using engine::Vector2;
using engine::Vector3;

inline constexpr double Scale = 1000.0;

std::vector<Vector3> GeneratePath(std::span<const Vector2> polygon2D, float radius);
// The first ring of the polygon shrunk by `offset` world units, on the ground (y = 0). When that
// vanishes, the polygon shrunk by FindSafeOffset; when that vanishes too, the polygon's own
// points. An empty polygon gives an empty path.
std::vector<Vector3> GeneratePathInwardOffset(std::span<const Vector2> polygon2D, float offset);
// The library's solution for one closed polygon shrunk by `offset` with miter joins (limit 2);
// empty when it vanishes. A polygon of fewer than three points, or an offset that does not
// scale to a finite delta, counts as vanished and never reaches the library.
engine::IntPaths TryGetPolygonOffset(std::span<const Vector2> polygon2D, float offset);
// Half the least distance from a vertex to an edge that does not touch it; half the largest
// float when no such pair exists (fewer than three vertices).
float FindSafeOffset(std::span<const Vector2> polygon);

}  // namespace lawn::CoveragePathPlanning
