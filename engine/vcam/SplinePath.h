#pragma once
// A path for a dolly camera to ride: a smooth curve through its waypoints (a Catmull-Rom spline,
// so it passes through every one), given in the local space of its own transform. A position on
// it is measured in one of three units:
//   Knot        waypoint numbers: 0 is the first waypoint, 1.5 halfway from the second to the third;
//   Distance    world units along the curve from the first waypoint;
//   Normalized  0 at the first waypoint, 1 at the end.
// Positions beyond the ends are clamped; on a looped path they wrap around.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

class SplinePath : public Component {
public:
    // Numbered as data files expect them.
    enum class Units : std::int32_t { Knot = 0, Distance = 1, Normalized = 2 };

    std::vector<Vector3> Waypoints;
    bool Looped = false;

    // The world point at `position`; its own transform's position without waypoints.
    Vector3 EvaluatePosition(float position, Units units) const;
    // The curve's length in world units (looped: back to the first waypoint).
    float PathLength() const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    int SegmentCount() const;
    Vector3 LocalPoint(int segment, float t) const;
    float SegmentLength(int segment) const;
    // Segment and fraction of a position in knots, clamped or wrapped.
    void FromKnots(float knots, int& segment, float& t) const;
    void FromDistance(float distance, int& segment, float& t) const;
};

}  // namespace engine
