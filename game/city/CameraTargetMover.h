#pragma once
// The physics body the player camera follows; drag input pushes it.
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class IInputSlider;
class ICameraManager;
class IInputController;

class CameraTargetMover : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<CameraTargetMover>& type);

    bool IsActive = true;

private:
    void Construct(IInputSlider* inputSlider, ICameraManager* cameraManager, IInputController* inputController);

    IInputSlider* inputSlider = nullptr;
    ICameraManager* cameraManager = nullptr;
    IInputController* inputController = nullptr;
};

}  // namespace lawn
