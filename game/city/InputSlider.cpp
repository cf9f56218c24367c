#include "game/city/InputSlider.h"

#include "game/city/ICameraManager.h"
#include "game/city/IInputController.h"
#include "game/core/services/Injection.h"

namespace lawn {

void InputSlider::DescribeType(engine::TypeBuilder<InputSlider>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &InputSlider::Construct);
}

void InputSlider::Construct(IInputController* inputController, ICameraManager* cameraManager) {
    this->inputController = inputController;
    this->cameraManager = cameraManager;
}

}  // namespace lawn
