#pragma once
// A capsule along one axis of the object (0 x, 1 y, 2 z): `height` from end to end, including
// the two half spheres of `radius`. It turns with the object; its height scales with that axis
// and its radius with the larger of the other two.
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// The world-space segment and radius of a capsule.
struct CapsuleShape {
    Vector3 a;
    Vector3 b;
    float radius = 0.0f;

    Bounds bounds() const;
};

class Transform;

// The capsule of a collider on `transform`, given in the object's space along `axis` (0..2). An
// upright capsule stays along world y whatever the object's rotation.
CapsuleShape MakeWorldCapsule(const Transform& transform, Vector3 center, float radius, float height, int axis,
                              bool upright);

class CapsuleCollider final : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // data outside 0..2 is refused; set in code, any other value means y

    CapsuleShape WorldCapsule() const;
    Bounds bounds() const override;
    std::optional<SweepHit> Sweep(const SphereSweep& sweep) const override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace engine
