/*
 * Places the sphere in the world by its object's transform, with bounds and Sweep both built on
 * WorldCenter and WorldRadius so that they agree.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"

namespace engine {

Vector3 SphereCollider::WorldCenter() const { return transform().TransformPoint(center); }

float SphereCollider::WorldRadius() const {
    Vector3 s = transform().lossyScale();
    // Absolute values keep mirrored objects right: scale (1, -3, 2) with radius 0.5 gives 1.5. A
    // negative radius counts as zero.
    float largest = Mathf::Max(Mathf::Abs(s.x), Mathf::Max(Mathf::Abs(s.y), Mathf::Abs(s.z)));
    return (radius > 0.0f ? radius : 0.0f) * largest;
}

Bounds SphereCollider::bounds() const {
    float r = WorldRadius();
    return Bounds(WorldCenter(), Vector3(r, r, r) * 2.0f);
}

std::optional<SweepHit> SphereCollider::Sweep(const SphereSweep& sweep) const {
    return SweepSphere(sweep, WorldCenter(), WorldRadius());
}

void SphereCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    visitor.Field("center", center);
    visitor.Field("radius", radius);
}

}  // namespace engine
