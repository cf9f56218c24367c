#pragma once
// A box in the object's space: it turns with the object and grows with its scale (for an object
// scaled unevenly under a turned parent, the box is an approximation).
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};

    OrientedBox WorldBox() const;
    Bounds bounds() const override;
    std::optional<SweepHit> Sweep(const SphereSweep& sweep) const override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace engine
