#pragma once
// A sphere around a point of the object's space; its radius grows with the largest scale axis.
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    Vector3 WorldCenter() const;
    float WorldRadius() const;
    Bounds bounds() const override;
    std::optional<SweepHit> Sweep(const SphereSweep& sweep) const override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace engine
