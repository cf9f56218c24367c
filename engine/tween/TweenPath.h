#pragma once
// The geometry of a path tween: a run from a start point through waypoints, walked at constant
// speed.
//
// Linear paths are straight segments. Catmull-Rom paths are uniform Catmull-Rom splines through
// every point, the first and last points doubled as their own outer control points. A spline's
// length is measured on `resolution` chords per segment (at least 1); the point at a distance is
// found on those chords and then evaluated on the curve itself, so a coarse resolution only makes
// the speed less even, never moves the curve. A point equal to the one before it (the start
// listed again, say) is dropped. A path of no length stays at its start.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenPath {
public:
    TweenPath() = default;
    TweenPath(Vector3 start, const std::vector<Vector3>& waypoints, PathType type, int resolution);

    // The point at fraction t of the length; t = 0 gives the start and t = 1 the last point exactly.
    // t outside [0, 1] carries the first or the last segment on beyond its ends.
    Vector3 PointAt(float t) const;
    float Length() const { return length_; }
    Vector3 End() const { return points_.empty() ? Vector3() : points_.back(); }

private:
    struct Sample {
        int segment;
        float s;         // curve parameter within the segment
        float distance;  // from the start
    };

    Vector3 Evaluate(int segment, float s) const;

    std::vector<Vector3> points_;
    PathType type_ = PathType::Linear;
    std::vector<Sample> samples_;
    float length_ = 0.0f;
};

}  // namespace engine
