/*
 * Answers geometric queries with stateless functions that work on copies or views of their input;
 * only SortPolygonClockwise reorders the caller's points. Distances are mostly compared as squares
 * to spare the root, and signed cross products give sides, areas and crossings. Results that may
 * not exist come back through a reference beside a bool or a count, which callers must check
 * first. PolygonSegmentIntersections builds on the segment test, and the exact side test on
 * IsPointOnLine.
 */
#include "game/core/utils/GeometryExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "game/core/utils/ListExtensions.h"
#include "game/core/utils/MathExtensions.h"

namespace lawn::GeometryExtensions {

namespace {

namespace Mathf = engine::Mathf;

// Applied to squared distances in the circle tests, so the band in plain distance narrows as the
// radius grows: about 0.0005 at radius 1 and 0.00005 at radius 10.
constexpr float kFineTolerance = 0.001f;
constexpr float kLineTolerance = 0.01f;
// NaN never equals itself, so callers should go by the returned count instead of comparing points
// with it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

bool NearlyEqual(float a, float b, float tolerance) { return Mathf::Abs(a - b) <= tolerance; }

// Height of the line through p1 and p2 at x.
float HeightAt(Vector2 p1, Vector2 p2, float x) {
    // The points need different x values, since the slope divides by their difference.
    float slope = (p2.y - p1.y) / (p2.x - p1.x);
    return p1.y + slope * (x - p1.x);
}

}  // namespace

Vector2 ClosestPointOnCircle(Vector2 circleCenter, Vector2 point, float circleRadius) {
    // Points inside the circle are moved out to the rim too, unlike in the sphere version.
    return circleCenter + (point - circleCenter).Normalized() * circleRadius;
}

Vector3 ClosestPointOnSphere(Vector3 sphereCenter, Vector3 point, float sphereRadius) {
    Vector3 offset = point - sphereCenter;
    if (offset.SqrMagnitude() <= sphereRadius * sphereRadius) return point;
    return sphereCenter + offset.Normalized() * sphereRadius;
}

Vector2 GetCenterPoint(std::span<const Vector2> points) {
    if (points.empty()) return Vector2::Zero();
    Vector2 sum;
    for (Vector2 p : points) sum += p;
    return sum / static_cast<float>(points.size());
}

Vector3 GetCenterPoint(std::span<const Vector3> points) {
    Vector3 sum;
    for (Vector3 p : points) sum += p;
    return sum / static_cast<float>(points.size());
}

Vector2 Centroid(std::span<const Vector2> points) {
    if (points.empty()) return Vector2::Zero();
    if (points.size() == 1) return points[0];
    // Fewer than three points enclose no area, and the general formula below would divide by zero.
    if (points.size() == 2) return (points[0] + points[1]) / 2.0f;
    // The closing edge works on a closed copy; the caller's points stay as they are.
    std::vector<Vector2> closed(points.begin(), points.end());
    closed.push_back(points[0]);
    float sumX = 0.0f;
    float sumY = 0.0f;
    float sumCross = 0.0f;
    for (std::size_t i = 0; i + 1 < closed.size(); ++i) {
        Vector2 a = closed[i];
        Vector2 b = closed[i + 1];
        // Twice the signed area of the triangle (origin, a, b), used as the weight of this edge.
        float cross = a.x * b.y - a.y * b.x;
        sumX += (a.x + b.x) * cross;
        sumY += (a.y + b.y) * cross;
        sumCross += cross;
    }
    // The sign of the winding cancels in the division. The unit square from (0, 0) gives sumX = 3
    // and sumCross = 2, so x = 3 / 6 = 0.5. The points must enclose some area.
    return {sumX / (3.0f * sumCross), sumY / (3.0f * sumCross)};
}

void SortPolygonClockwise(std::vector<Vector2>& points) {
    Vector2 center = GetCenterPoint(points);
    // The centre is fixed before sorting and captured by value, so the angles stay the same while
    // the points move.
    auto angleOf = [center](Vector2 p) { return Mathf::Atan2(p.y - center.y, p.x - center.x); };
    // NaN angles sort last, so the ordering stays strict for std::sort.
    std::sort(points.begin(), points.end(), [&](Vector2 a, Vector2 b) {
        float angleA = angleOf(a);
        float angleB = angleOf(b);
        return angleA < angleB || (!std::isnan(angleA) && std::isnan(angleB));
    });
}

bool IsPointInsideCircle(Vector2 center, float rad, Vector2 point) {
    float d2 = (point - center).SqrMagnitude();
    float r2 = rad * rad;
    return d2 < r2 || NearlyEqual(d2, r2, kFineTolerance);
}

bool IsPointOutsideCircle(Vector2 center, float rad, Vector2 point) {
    float d2 = (point - center).SqrMagnitude();
    float r2 = rad * rad;
    return d2 > r2 || NearlyEqual(d2, r2, kFineTolerance);
}

bool IsPointBetweenTwoCircles(Vector2 circleCenter, float circleARadius, float circleBRadius, Vector2 point) {
    // Lets the caller pass the two radii in either order.
    float small = Mathf::Min(circleARadius, circleBRadius);
    float large = Mathf::Max(circleARadius, circleBRadius);
    float d2 = (point - circleCenter).SqrMagnitude();
    float s2 = small * small;
    float l2 = large * large;
    return (d2 > s2 || NearlyEqual(d2, s2, kFineTolerance)) && (d2 < l2 || NearlyEqual(d2, l2, kFineTolerance));
}

bool IsPointInPolygon(Vector2 point, std::span<const Vector2> polygon) {
    bool inside = false;
    std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 a = polygon[i];
        Vector2 b = polygon[(i + 1) % n];
        // Counts the edges crossed by a ray towards larger x. Horizontal edges fail the first
        // comparison, so the division never runs with b.y equal to a.y. In a square from 0 to 2,
        // the point (1, 1) crosses only the edge at x = 2 and is inside.
        if ((point.y < b.y) != (point.y < a.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

bool IsPointOnLine(Vector2 lineA, Vector2 lineB, Vector2 c) {
    // These two tests settle points on upright and level lines first. For a point off an exactly
    // upright line the division below gives infinity or NaN, and both fail the last comparison.
    if (NearlyEqual(c.x, lineA.x, kLineTolerance) && NearlyEqual(c.x, lineB.x, kLineTolerance)) return true;
    if (NearlyEqual(c.y, lineA.y, kLineTolerance) && NearlyEqual(c.y, lineB.y, kLineTolerance)) return true;
    // The line's height at c.x, so the tolerance measures the vertical gap and not the
    // perpendicular distance: (0, 0) to (2, 4) at x = 1 gives -4 / -2 = 2.
    float y = (lineA.y * c.x - lineB.y * c.x + lineA.x * lineB.y - lineA.y * lineB.x) / (lineA.x - lineB.x);
    return NearlyEqual(y, c.y, kLineTolerance);
}

bool IsLeftPointToLine(Vector2 lineA, Vector2 lineB, Vector2 c, bool isLeft) {
    // Without this step a point on the line would fail for both values of isLeft, because k is 0
    // there.
    if (IsPointOnLine(lineA, lineB, c)) return true;
    return IsLeftPointToLineCheap(lineA, lineB, c, isLeft);
}

bool IsLeftPointToLineCheap(Vector2 lineA, Vector2 lineB, Vector2 c, bool isLeft) {
    // Positive when c lies counter-clockwise of A->B: A (0, 0), B (1, 0), c (0, 1) gives 1.
    float k = (lineB.x - lineA.x) * (c.y - lineA.y) - (lineB.y - lineA.y) * (c.x - lineA.x);
    return isLeft ? k > 0.0f : k < 0.0f;
}

bool IsPointBetweenTwoParallelLines(Vector2 lineA1, Vector2 lineA2, Vector2 lineB1, Vector2 lineB2, Vector2 M) {
    float yA = HeightAt(lineA1, lineA2, M.x);
    float yB = HeightAt(lineB1, lineB2, M.x);
    if (NearlyEqual(yA, M.y, kFineTolerance) || NearlyEqual(yB, M.y, kFineTolerance)) return true;
    return M.y >= Mathf::Min(yA, yB) && M.y <= Mathf::Max(yA, yB);
}

Vector2 GetPerpendicular(Vector2 from, Vector2 to, float side) { return MathExtensions::GetPerpendicular(from, to, side); }

Vector2 GetThirdTrianglePoint(Vector2 A, Vector2 B, float AC, float BC) {
    Vector2 ab = B - A;
    float abLength = ab.Magnitude();
    // Law of cosines for the angle at A. AB = 5, AC = 3, BC = 4 gives cosine 0.6 and sine 0.8, so
    // with B at (5, 0) from the origin C is (1.8, 2.4). The lengths must form a triangle, with AB
    // and AC above zero.
    float cosTheta = (abLength * abLength + AC * AC - BC * BC) / (2.0f * abLength * AC);
    float sinTheta = Mathf::Sqrt(1.0f - cosTheta * cosTheta);
    Vector2 d = ab * (AC / abLength);
    return A + Vector2(d.x * cosTheta - d.y * sinTheta, d.x * sinTheta + d.y * cosTheta);
}

int FindLineCircleIntersections(Vector2 circleCenter, float radius, Vector2 point1, Vector2 point2,
                                Vector2& intersection1, Vector2& intersection2) {
    Vector2 d = point2 - point1;
    Vector2 fromCenter = point1 - circleCenter;
    // Coefficients of the quadratic in t for point1 + d * t lying on the circle.
    float a = d.SqrMagnitude();
    float b = 2.0f * Vector2::Dot(fromCenter, d);
    float c = fromCenter.SqrMagnitude() - radius * radius;
    float disc = b * b - 4.0f * a * c;
    intersection1 = {kNaN, kNaN};
    intersection2 = {kNaN, kNaN};
    // A tiny a means the two points nearly coincide and give no direction to divide by.
    if (a <= 1e-7f || disc < 0.0f) return 0;
    if (disc == 0.0f) {
        intersection1 = point1 + d * (-b / (2.0f * a));
        return 1;
    }
    float root = static_cast<float>(std::sqrt(static_cast<double>(disc)));
    // As a is positive, the first output is the one further along from point1 to point2.
    intersection1 = point1 + d * ((-b + root) / (2.0f * a));
    intersection2 = point1 + d * ((-b - root) / (2.0f * a));
    return 2;
}

bool FindSegmentSegmentIntersection(Vector2 start1, Vector2 end1, Vector2 start2, Vector2 end2, Vector2& result) {
    Vector2 d1 = end1 - start1;
    Vector2 d2 = end2 - start2;
    float den = d1.x * d2.y - d1.y * d2.x;
    if (den != 0.0f) {
        // u is the position along the second segment and t along the first. The bounds are
        // inclusive, so touching ends count. (0, 0)-(2, 2) and (0, 2)-(2, 0) give den = -8 and
        // both values 0.5, hence (1, 1).
        float u = (d1.x * (start1.y - start2.y) - d1.y * (start1.x - start2.x)) / den;
        float t = ((start1.y - start2.y) * d2.x - (start1.x - start2.x) * d2.y) / den;
        if (u >= 0.0f && u <= 1.0f && t >= 0.0f && t <= 1.0f) {
            result = start1 + d1 * t;
            return true;
        }
    }
    result = Vector2::Zero();
    return false;
}

bool PolygonSegmentIntersections(std::span<const Vector2> sortedPolygon, Vector2 segmentA, Vector2 segmentB,
                                 std::vector<Vector2>& result) {
    result.clear();
    if (sortedPolygon.size() < 3) {
        engine::LogError("sortedPolygon is not a polygon");
        return false;
    }
    std::size_t n = sortedPolygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 crossing;
        if (!FindSegmentSegmentIntersection(segmentA, segmentB, sortedPolygon[i], sortedPolygon[(i + 1) % n], crossing))
            continue;
        // A segment through a corner meets both edges that share it, which would otherwise report
        // the corner twice.
        if (!ListExtensions::ContainsApproximate(result, crossing, kFineTolerance)) result.push_back(crossing);
    }
    return !result.empty();
}

bool AreLinesIntersect(Vector2 point1, Vector2 direction1, Vector2 point2, Vector2 direction2, Vector2& intersection) {
    float k = direction1.x * direction2.y - direction1.y * direction2.x;
    // k grows with the lengths of both directions, so this parallel limit depends on their scale.
    if (Mathf::Abs(k) < 1e-6f) {
        intersection = Vector2::Zero();
        return false;
    }
    // t may be negative: the lines run both ways from their points.
    float t = ((point2.x - point1.x) * direction2.y - (point2.y - point1.y) * direction2.x) / k;
    intersection = point1 + direction1 * t;
    return true;
}

bool RaySphereIntersection(Vector3 ray_pos, Vector3 ray_dir, Vector3 spos, float r, float& tResult) {
    Vector3 o = ray_pos - spos;
    float b = Vector3::Dot(o, ray_dir);
    // The quadratic's leading term is left out because a unit direction makes it 1. From (0, 0,
    // -5) along +z at a unit sphere around the origin, b = -5 and disc = 1, giving roots 6 and 4.
    float disc = b * b - (o.SqrMagnitude() - r * r);
    if (disc < 0.0f) {
        tResult = 0.0f;
        return false;
    }
    float root = Mathf::Sqrt(disc);
    float t1 = -b + root;
    float t2 = -b - root;
    float t = Mathf::Min(t1, t2);
    // A negative nearer root means the origin is inside the sphere or past it; only from inside is
    // the other root positive.
    if (t < 0.0f) t = Mathf::Max(t1, t2);
    tResult = t;
    return t > 0.0f;
}

Vector3 ClosestPointOutsideBounds(Vector3 point, const engine::Bounds& bounds) {
    Vector3 lo = bounds.Min();
    Vector3 hi = bounds.Max();
    float x = Mathf::Clamp(point.x, lo.x, hi.x);
    float z = Mathf::Clamp(point.z, lo.z, hi.z);
    // One candidate per side face, with the other horizontal axis clamped to the box; the height
    // is never clamped.
    const Vector3 candidates[] = {{lo.x, point.y, z}, {hi.x, point.y, z}, {x, point.y, lo.z}, {x, point.y, hi.z}};
    Vector3 best = candidates[0];
    float bestDistance = (best - point).SqrMagnitude();
    for (Vector3 candidate : std::span(candidates).subspan(1)) {
        float distance = (candidate - point).SqrMagnitude();
        // Strictly nearer wins, so ties keep the earlier face in the order low x, high x, low z,
        // high z.
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

float CalculatePolygonArea(std::span<const Vector2> orderedPoints) {
    if (orderedPoints.size() < 3) {
        engine::LogWarning("A polygon must have at least 3 points.");
        return 0.0f;
    }
    std::size_t n = orderedPoints.size();
    float sum = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 a = orderedPoints[i];
        Vector2 b = orderedPoints[(i + 1) % n];
        // Each term is twice a signed triangle area. A 2 by 2 square from (0, 0) sums to 8 and
        // gives 4.
        sum += a.x * b.y - a.y * b.x;
    }
    return Mathf::Abs(sum) / 2.0f;
}

float CalculatePolygonArea(std::span<const Vector3> orderedPoints) {
    if (orderedPoints.size() < 3) {
        engine::LogWarning("A polygon must have at least 3 points.");
        return 0.0f;
    }
    std::size_t n = orderedPoints.size();
    float sum = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        Vector3 a = orderedPoints[i];
        Vector3 b = orderedPoints[(i + 1) % n];
        // Heights are ignored, so this is the area of the shape's projection and an upright
        // polygon gives 0.
        sum += a.x * b.z - a.z * b.x;
    }
    return Mathf::Abs(sum) / 2.0f;
}

}  // namespace lawn::GeometryExtensions
