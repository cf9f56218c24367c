/*
 * Turns a position on a waypoint curve into a world point. EvaluatePosition converts knots,
 * distance or a normalized value into a segment and a fraction t, then evaluates the spline there
 * in local space and transforms the result. Distances come from summing short chords measured in
 * world space. Nothing is cached, so changes to the waypoints or the transform show at the next
 * call, at the cost of walking the curve again.
 */
#include "engine/vcam/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"

namespace engine {
namespace {

// Each segment's length is summed over this many chords; the dolly's distances are that fine.
constexpr int kLengthSteps = 32;

// At t = 0 this gives p1 and at t = 1 it gives p2; p0 and p3 only shape the tangents, which are
// (p2 - p0) / 2 and (p3 - p1) / 2 at the two ends.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

}  // namespace

void SplinePath::VisitFields(FieldVisitor& visitor) {
    visitor.Field("Waypoints", Waypoints);
    visitor.Field("Looped", Looped);
}

// Four waypoints make three segments when open and four when looped, the last one leading back to
// the first waypoint.
int SplinePath::SegmentCount() const {
    const int count = static_cast<int>(Waypoints.size());
    if (count < 2) return 0;
    return Looped ? count : count - 1;
}

// The ends of an open path repeat their waypoint, so the curve starts and stops on them.
Vector3 SplinePath::LocalPoint(int segment, float t) const {
    const int count = static_cast<int>(Waypoints.size());
    // C++ remainders keep the sign of the dividend, hence the second modulo: with four waypoints,
    // index -1 gives -1, then 3, the last waypoint.
    auto at = [&](int i) {
        if (Looped) return Waypoints[static_cast<std::size_t>(((i % count) + count) % count)];
        return Waypoints[static_cast<std::size_t>(std::clamp(i, 0, count - 1))];
    };
    return CatmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2), t);
}

float SplinePath::SegmentLength(int segment) const {
    float length = 0.0f;
    Vector3 previous = LocalPoint(segment, 0.0f);
    for (int step = 1; step <= kLengthSteps; ++step) {
        const Vector3 next = LocalPoint(segment, static_cast<float>(step) / kLengthSteps);
        // Transforming the chord before measuring it gives world units, as the path's transform
        // may scale it.
        length += (transform().TransformVector(next - previous)).Magnitude();
        previous = next;
    }
    return length;
}

float SplinePath::PathLength() const {
    float length = 0.0f;
    for (int segment = 0; segment < SegmentCount(); ++segment) length += SegmentLength(segment);
    return length;
}

void SplinePath::FromKnots(float knots, int& segment, float& t) const {
    const int segments = SegmentCount();
    const float end = static_cast<float>(segments);
    if (!std::isfinite(knots)) knots = 0.0f;
    if (Looped) {
        // fmod keeps the sign too: on four segments, -0.5 stays -0.5 and becomes 3.5 after adding
        // the end.
        knots = std::fmod(knots, end);
        if (knots < 0.0f) knots += end;
    } else {
        knots = std::clamp(knots, 0.0f, end);
    }
    // The very end belongs to the last segment: on three segments, 3.0 gives segment 2 with t = 1,
    // not a segment 3 that does not exist.
    segment = std::min(static_cast<int>(std::floor(knots)), segments - 1);
    t = knots - static_cast<float>(segment);
}

void SplinePath::FromDistance(float distance, int& segment, float& t) const {
    const float length = PathLength();
    if (!std::isfinite(distance) || length <= 0.0f) distance = 0.0f;
    if (Looped) {
        distance = std::fmod(distance, length);
        if (distance < 0.0f) distance += length;
    } else {
        distance = std::clamp(distance, 0.0f, length);
    }
    // Walk the chords to the one that holds the distance; within it, share linearly.
    for (segment = 0; segment < SegmentCount(); ++segment) {
        Vector3 previous = LocalPoint(segment, 0.0f);
        for (int step = 1; step <= kLengthSteps; ++step) {
            const float at = static_cast<float>(step) / kLengthSteps;
            const Vector3 next = LocalPoint(segment, at);
            const float chord = transform().TransformVector(next - previous).Magnitude();
            if (distance <= chord) {
                // With chords of 0.5 and 0.2 left to go on the third one, t is 3/32 - 0.6/32 =
                // 0.075.
                t = at - (chord > 0.0f ? (1.0f - distance / chord) : 0.0f) / kLengthSteps;
                return;
            }
            distance -= chord;
            previous = next;
        }
    }
    // Reached when rounding leaves a small remainder after the last chord, since the total was
    // summed in a different order than it is subtracted here; the answer is then the end of the
    // path.
    segment = SegmentCount() - 1;
    t = 1.0f;
}

Vector3 SplinePath::EvaluatePosition(float position, Units units) const {
    if (Waypoints.empty()) return transform().position();
    // A lone waypoint has no segment to evaluate, and the conversions below need at least one.
    if (SegmentCount() == 0) return transform().TransformPoint(Waypoints.front());
    int segment = 0;
    float t = 0.0f;
    switch (units) {
        case Units::Knot: FromKnots(position, segment, t); break;
        case Units::Distance: FromDistance(position, segment, t); break;
        // Normalized goes by length, not by waypoint count: 0.5 is halfway along the curve even
        // when the waypoints are spaced unevenly.
        case Units::Normalized: FromDistance(position * PathLength(), segment, t); break;
    }
    return transform().TransformPoint(LocalPoint(segment, t));
}

}  // namespace engine
