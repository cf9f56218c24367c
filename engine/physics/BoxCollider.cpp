/*
 * Turns a box given by centre and size in object space into a world-space oriented box, on which
 * both the bounds and the sweep are built. Nothing is cached, so each call follows the current
 * transform.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"

namespace engine {
namespace {
Vector3 Abs(Vector3 v) { return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)}; }
}  // namespace

OrientedBox BoxCollider::WorldBox() const {
    const Transform& t = transform();
    Quaternion rotation = t.rotation();
    OrientedBox box;
    box.center = t.TransformPoint(center);
    box.axes[0] = rotation * Vector3::Right();
    box.axes[1] = rotation * Vector3::Up();
    box.axes[2] = rotation * Vector3::Forward();
    // Absolute values keep the half extents from going negative under a mirrored scale: size 2
    // with scale -3 gives 3.
    box.extents = Vector3::Scale(Abs(size), Abs(t.lossyScale())) * 0.5f;
    return box;
}

Bounds BoxCollider::bounds() const {
    OrientedBox box = WorldBox();
    Vector3 extents;
    // Each world axis sums the box's half extents projected onto it. A unit-extent box turned 45
    // degrees about y reaches about 1.414 along x and z, and still 1 along y.
    for (int i = 0; i < 3; ++i)
        extents[i] = Mathf::Abs(box.axes[0][i]) * box.extents.x + Mathf::Abs(box.axes[1][i]) * box.extents.y +
                     Mathf::Abs(box.axes[2][i]) * box.extents.z;
    return Bounds(box.center, extents * 2.0f);
}

std::optional<SweepHit> BoxCollider::Sweep(const SphereSweep& sweep) const { return SweepBox(sweep, WorldBox()); }

void BoxCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    visitor.Field("center", center);
    visitor.Field("size", size);
}

}  // namespace engine
