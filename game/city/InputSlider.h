#pragma once
// Turns a one-finger drag into a smoothed axis: the pointer is projected camZ in front of the
// main camera and its movement in the camera's local space, times speed, is eased into Axis.
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/IInputSlider.h"

namespace lawn {

class IInputController;
class ICameraManager;

class InputSlider : public engine::Component, public IInputSlider {
public:
    static void DescribeType(engine::TypeBuilder<InputSlider>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;
    // After the input controller, before the readers of the axis.
    int ExecutionOrder() const override { return engine::ExecutionOrders::Input + 1; }

    engine::Vector3 Axis() const override { return axis; }

    float speed = 3.0f;
    float smoothness = 0.25f;
    float camZ = 5.0f;

protected:
    void Update() override;

private:
    void Construct(IInputController* inputController, ICameraManager* cameraManager);
    engine::Vector3 ScreenToLocalCamPos() const;

    IInputController* inputController = nullptr;
    ICameraManager* cameraManager = nullptr;
    engine::Vector3 lastPosition;  // zero: none
    engine::Vector3 axis;
};

}  // namespace lawn
