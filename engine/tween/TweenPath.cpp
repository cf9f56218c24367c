/*
 * Turns a list of points into a table of running distances and answers where a fraction of the
 * total length lies. The constructor drops repeats, walks the curve in chords and records a sample
 * at each chord's end. PointAt searches that table for the distance and hands the interpolated
 * parameter to Evaluate, which holds the curve's formula.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

TweenPath::TweenPath(Vector3 start, const std::vector<Vector3>& waypoints, PathType type, int resolution)
    : type_(type) {
    points_.reserve(waypoints.size() + 1);
    points_.push_back(start);
    // A point repeated (paths often list the start again) would make a spline loop back on itself.
    for (const Vector3& p : waypoints)
        if (p != points_.back()) points_.push_back(p);
    // Distance grows evenly along a straight segment, so one chord measures it exactly.
    const int steps = type == PathType::Linear ? 1 : std::max(resolution, 1);
    samples_.push_back({0, 0.0f, 0.0f});
    Vector3 previous = start;
    float distance = 0.0f;
    for (int segment = 0; segment + 1 < static_cast<int>(points_.size()); ++segment) {
        for (int k = 1; k <= steps; ++k) {
            float s = static_cast<float>(k) / static_cast<float>(steps);
            Vector3 p = Evaluate(segment, s);
            distance += Vector3::Distance(previous, p);
            samples_.push_back({segment, s, distance});
            previous = p;
        }
    }
    length_ = distance;
}

Vector3 TweenPath::Evaluate(int segment, float s) const {
    const int last = static_cast<int>(points_.size()) - 1;
    const Vector3 p1 = points_[segment];
    const Vector3 p2 = points_[std::min(segment + 1, last)];
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, s);
    const Vector3 p0 = points_[std::max(segment - 1, 0)];
    const Vector3 p3 = points_[std::min(segment + 2, last)];
    const float s2 = s * s;
    const float s3 = s2 * s;
    return 0.5f * (2.0f * p1 + (p2 - p0) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * s3);
}

Vector3 TweenPath::PointAt(float t) const {
    if (points_.empty()) return {};
    // With no length there may be only the first sample, and the search below needs two.
    if (t == 0.0f || !(length_ > 0.0f)) return points_.front();
    if (t == 1.0f) return points_.back();
    const float target = t * length_;
    // The first sample at or beyond the distance, then back one for the chord that holds it.
    auto it = std::lower_bound(samples_.begin() + 1, samples_.end(), target,
                               [](const Sample& sample, float d) { return sample.distance < d; });
    // Beyond t = 1 the last chord serves and f exceeds 1: with length 10, a last chord from 8 to
    // 10 and t = 1.1, f is (11 - 8) / 2 = 1.5.
    if (it == samples_.end()) --it;
    const Sample& b = *it;
    const Sample& a = *(it - 1);
    const float chord = b.distance - a.distance;
    const float f = chord > 0.0f ? (target - a.distance) / chord : 0.0f;
    // When b opens a new segment, a closed the one before at s = 1, the same point as s = 0 here.
    const float sa = a.segment == b.segment ? a.s : 0.0f;
    return Evaluate(b.segment, sa + (b.s - sa) * f);
}

}  // namespace engine
