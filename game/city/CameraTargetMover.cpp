#include "game/city/CameraTargetMover.h"

#include "game/city/ICameraManager.h"
#include "game/city/IInputController.h"
#include "game/city/IInputSlider.h"
#include "game/core/services/Injection.h"

namespace lawn {

void CameraTargetMover::DescribeType(engine::TypeBuilder<CameraTargetMover>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &CameraTargetMover::Construct);
}

void CameraTargetMover::Construct(IInputSlider* inputSlider, ICameraManager* cameraManager,
                                  IInputController* inputController) {
    this->inputSlider = inputSlider;
    this->cameraManager = cameraManager;
    this->inputController = inputController;
}

}  // namespace lawn
