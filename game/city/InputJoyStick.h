#pragma once
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/IInputJoyStick.h"

namespace lawn {

class IInputController;
class ICameraManager;

class InputJoyStick : public engine::Component, public IInputJoyStick {
public:
    static void DescribeType(engine::TypeBuilder<InputJoyStick>& type);

private:
    void Construct(IInputController* inputController, ICameraManager* cameraManager);

    IInputController* inputController = nullptr;
    ICameraManager* cameraManager = nullptr;
};

}  // namespace lawn
