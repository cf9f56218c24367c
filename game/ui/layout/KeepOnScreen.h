#pragma once
// Keeps a world-space panel on the screen: after the cameras have moved, it slides the panel in
// its own plane from where the template put it just far enough that the screen shows all of it
// inside the margins (fractions of the screen: left, top, right, bottom). A panel larger than
// that room is centred in it. Its own pop-in scale is left out, so it does not drift while it
// animates.
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class KeepOnScreen : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<KeepOnScreen>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::Vector4 margins;

    // Places the panel now; false when its camera cannot see its plane.
    bool Clamp();

    // After the virtual cameras and the brain.
    int ExecutionOrder() const override { return engine::ExecutionOrders::Camera + 50; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Vector2 home;
};

}  // namespace lawn
