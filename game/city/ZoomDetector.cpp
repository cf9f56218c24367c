#include "game/city/ZoomDetector.h"

#include "game/city/ICameraManager.h"
#include "game/city/IInputController.h"
#include "game/core/services/Injection.h"

namespace lawn {

void ZoomDetector::DescribeType(engine::TypeBuilder<ZoomDetector>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &ZoomDetector::Construct);
}

void ZoomDetector::Construct(IInputController* inputController, ICameraManager* cameraManager) {
    this->inputController = inputController;
    this->cameraManager = cameraManager;
}

}  // namespace lawn
