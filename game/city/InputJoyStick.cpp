#include "game/city/InputJoyStick.h"

#include "game/city/ICameraManager.h"
#include "game/city/IInputController.h"
#include "game/core/services/Injection.h"

namespace lawn {

void InputJoyStick::DescribeType(engine::TypeBuilder<InputJoyStick>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &InputJoyStick::Construct);
}

void InputJoyStick::Construct(IInputController* inputController, ICameraManager* cameraManager) {
    this->inputController = inputController;
    this->cameraManager = cameraManager;
}

}  // namespace lawn
