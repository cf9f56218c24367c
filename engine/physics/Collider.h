#pragma once
// Base of the shapes that scene queries hit. A collider takes its layer from its object and its
// place and size from its object's transform, read afresh at every query.
#include <optional>

#include "engine/math/Bounds.h"
#include "engine/object/Component.h"
#include "engine/physics/ShapeCasts.h"

namespace engine {

class Collider : public Component {
public:
    // Trigger colliders are hit by queries unless the query ignores triggers.
    bool isTrigger = false;

    int layer() const;
    // The world-space box around the shape.
    virtual Bounds bounds() const = 0;
    // The first contact of the sweep with the shape in world space.
    virtual std::optional<SweepHit> Sweep(const SphereSweep& sweep) const = 0;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    // Kinds that override these call them too: they keep the collider in the world.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
