#pragma once
// Sweeps of a sphere (radius 0: a ray) against the collider shapes. Shapes the sweep starts in or
// touching are not hit: a cast only finds surfaces it reaches from outside. The sums are done in
// double and the results narrowed, so far-away rays keep their precision.
#include <optional>

#include "engine/math/Vector3.h"

namespace engine {

struct SphereSweep {
    Vector3 origin;
    Vector3 direction;  // unit length
    float radius = 0.0f;
    float maxDistance = 0.0f;
};

struct SweepHit {
    float distance = 0.0f;  // how far the sweep's centre travelled
    Vector3 point;          // the contact point on the shape's surface
    Vector3 normal;         // the shape's surface normal there, towards the sweep
};

// A box with its own orthonormal axes and half sizes along them.
struct OrientedBox {
    Vector3 center;
    Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    Vector3 extents;
};

std::optional<SweepHit> SweepSphere(const SphereSweep& sweep, Vector3 center, float radius);
// A capsule: all points within `radius` of the segment a-b.
std::optional<SweepHit> SweepCapsule(const SphereSweep& sweep, Vector3 a, Vector3 b, float radius);
std::optional<SweepHit> SweepBox(const SphereSweep& sweep, const OrientedBox& box);

}  // namespace engine
