/*
 * Builds world-space capsules as a segment plus a radius, for capsule colliders and for upright
 * shapes such as the character controller's. Bounds and sweeps recompute that shape from the
 * transform on each call.
 */
#include "engine/physics/CapsuleCollider.h"

#include <string>

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"

namespace engine {

Bounds CapsuleShape::bounds() const {
    Vector3 r(radius, radius, radius);
    Bounds box;
    box.SetMinMax(Vector3::Min(a, b) - r, Vector3::Max(a, b) + r);
    return box;
}

CapsuleShape MakeWorldCapsule(const Transform& transform, Vector3 center, float radius, float height, int axis,
                              bool upright) {
    // The axis indexes vectors below, so a value outside 0..2 must be replaced before its first
    // use.
    if (axis < 0 || axis > 2) axis = 1;
    Vector3 s = transform.lossyScale();
    Vector3 scale(Mathf::Abs(s.x), Mathf::Abs(s.y), Mathf::Abs(s.z));
    Vector3 along;
    along[axis] = 1.0f;
    Vector3 worldAxis = upright ? along : transform.rotation() * along;
    // The modulo picks the two axes other than the capsule's own: for axis 1 they are 2 and 0.
    float across = Mathf::Max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);

    CapsuleShape shape;
    shape.radius = (radius > 0.0f ? radius : 0.0f) * across;
    // The length never drops below the diameter, so half cannot be negative and a short capsule
    // becomes a sphere. With radius 0.5, height 2, scale (1, 2, 3) and axis 1, the radius is 1.5,
    // the length 4 and half 0.5.
    float length = Mathf::Max((height > 0.0f ? height : 0.0f) * scale[axis], 2.0f * shape.radius);
    float half = length * 0.5f - shape.radius;
    Vector3 c = transform.TransformPoint(center);
    shape.a = c - worldAxis * half;
    shape.b = c + worldAxis * half;
    return shape;
}

CapsuleShape CapsuleCollider::WorldCapsule() const {
    return MakeWorldCapsule(transform(), center, radius, height, direction, false);
}

Bounds CapsuleCollider::bounds() const { return WorldCapsule().bounds(); }

std::optional<SweepHit> CapsuleCollider::Sweep(const SphereSweep& sweep) const {
    CapsuleShape shape = WorldCapsule();
    return SweepCapsule(sweep, shape.a, shape.b, shape.radius);
}

void CapsuleCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    visitor.Field("center", center);
    visitor.Field("radius", radius);
    visitor.Field("height", height);
    int axis = direction;
    visitor.Field("direction", axis);
    // The range is checked only while reading, so writing out a direction set in code does not
    // fail here.
    if (visitor.IsReading() && (axis < 0 || axis > 2))
        visitor.Fail("direction must be 0, 1 or 2, found " + std::to_string(axis));
    direction = axis;
}

}  // namespace engine
