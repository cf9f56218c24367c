#pragma once
// Plane and space geometry on single-precision vectors: circles, polygons, lines, segments, rays
// and boxes. The polygon area and the point-in-polygon test feed the grass pixel masks, so their
// float expressions stay exactly as they are.
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace lawn::GeometryExtensions {

using engine::Vector2;
using engine::Vector3;

// The centre itself when the point is (nearly) on it.
Vector2 ClosestPointOnCircle(Vector2 circleCenter, Vector2 point, float circleRadius);
// The point itself when inside the sphere.
Vector3 ClosestPointOnSphere(Vector3 sphereCenter, Vector3 point, float sphereRadius);
// (0, 0) for no points.
Vector2 GetCenterPoint(std::span<const Vector2> points);
// Not meaningful for no points (the mean of nothing).
Vector3 GetCenterPoint(std::span<const Vector3> points);
// The area centroid of the closed polygon (mean of the points for fewer than three). The points
// are left as they are.
Vector2 Centroid(std::span<const Vector2> points);
// By increasing angle around the centre point; points at equal angles keep no particular order.
void SortPolygonClockwise(std::vector<Vector2>& points);

// The circle tests count points within 0.001 of the squared radius as on both sides.
bool IsPointInsideCircle(Vector2 center, float rad, Vector2 point);
bool IsPointOutsideCircle(Vector2 center, float rad, Vector2 point);
bool IsPointBetweenTwoCircles(Vector2 circleCenter, float circleARadius, float circleBRadius, Vector2 point);

// Even-odd rule with half-open edges: a point on a bottom edge is inside, on a top edge outside,
// so tiles that share an edge never both claim a pixel.
bool IsPointInPolygon(Vector2 point, std::span<const Vector2> polygon);
// Within 0.01 of the line through A and B (or of both of its x or both of its y values).
bool IsPointOnLine(Vector2 lineA, Vector2 lineB, Vector2 c);
// True for points on the line; otherwise the side test.
bool IsLeftPointToLine(Vector2 lineA, Vector2 lineB, Vector2 c, bool isLeft);
bool IsLeftPointToLineCheap(Vector2 lineA, Vector2 lineB, Vector2 c, bool isLeft);
bool IsPointBetweenTwoParallelLines(Vector2 lineA1, Vector2 lineA2, Vector2 lineB1, Vector2 lineB2, Vector2 M);
Vector2 GetPerpendicular(Vector2 from, Vector2 to, float side);
constexpr Vector2 PerpendicularCounterClockWise(Vector2 vector) { return {-vector.y, vector.x}; }
// The point C at distance AC from A and BC from B, counter-clockwise from A->B.
Vector2 GetThirdTrianglePoint(Vector2 A, Vector2 B, float AC, float BC);

// Intersections of the infinite line through the two points with the circle: 0, 1 or 2; the
// outputs not found are (NaN, NaN).
int FindLineCircleIntersections(Vector2 circleCenter, float radius, Vector2 point1, Vector2 point2,
                                Vector2& intersection1, Vector2& intersection2);
// (0, 0) and false when the segments do not cross (parallel ones never do).
bool FindSegmentSegmentIntersection(Vector2 start1, Vector2 end1, Vector2 start2, Vector2 end2, Vector2& result);
// The crossings of the segment with each polygon edge, in edge order, without near-duplicates.
// Fewer than three points log an error and give false with an empty result.
bool PolygonSegmentIntersections(std::span<const Vector2> sortedPolygon, Vector2 segmentA, Vector2 segmentB,
                                 std::vector<Vector2>& result);
bool AreLinesIntersect(Vector2 point1, Vector2 direction1, Vector2 point2, Vector2 direction2, Vector2& intersection);
// The nearest hit in front of the ray's origin; `ray_dir` must be a unit vector.
bool RaySphereIntersection(Vector3 ray_pos, Vector3 ray_dir, Vector3 spos, float r, float& tResult);
// The nearest point on the box's side faces at the point's height.
Vector3 ClosestPointOutsideBounds(Vector3 point, const engine::Bounds& bounds);
// Either winding; fewer than three points log a warning and give 0.
float CalculatePolygonArea(std::span<const Vector2> orderedPoints);
// On the X/Z plane.
float CalculatePolygonArea(std::span<const Vector3> orderedPoints);

}  // namespace lawn::GeometryExtensions
