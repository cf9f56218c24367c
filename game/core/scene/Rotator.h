#pragma once
// Spins its object about `axis` at `speed` degrees per second of game time, from the rotation it
// had before its first frame.
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class Rotator : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<Rotator>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::Vector3 axis{0.0f, 0.0f, 1.0f};
    float speed = 10.0f;
    // Euler angles in degrees.
    engine::Vector3 initialRotation;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace lawn
