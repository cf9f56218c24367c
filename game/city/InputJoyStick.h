#pragma once
// A virtual joystick: the finger's offset from where it went down, projected camZ in front of the
// main camera, read as an axis that reaches full length at `radius`.
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/IInputJoyStick.h"

namespace lawn {

class IInputController;
class ICameraManager;

class InputJoyStick : public engine::Component, public IInputJoyStick {
public:
    static void DescribeType(engine::TypeBuilder<InputJoyStick>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;
    int ExecutionOrder() const override { return engine::ExecutionOrders::Input + 1; }

    engine::Vector2 GetAxis() const override;

    float radius = 1.0f;
    float camZ = 5.0f;
    bool fixedInitialPosition = false;
    float smoothness = -1.0f;  // negative: no smoothing

protected:
    void Update() override;

private:
    void Construct(IInputController* inputController, ICameraManager* cameraManager);
    engine::Vector3 ScreenToLocalCamPos() const;

    engine::Vector3 startCamLocalPosition;
    engine::Vector3 dragLocalCamDirection;
    engine::Vector3 targetDragLocalCamDirection;
    IInputController* inputController = nullptr;
    ICameraManager* cameraManager = nullptr;
};

}  // namespace lawn
