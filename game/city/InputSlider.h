#pragma once
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/IInputSlider.h"

namespace lawn {

class IInputController;
class ICameraManager;

class InputSlider : public engine::Component, public IInputSlider {
public:
    static void DescribeType(engine::TypeBuilder<InputSlider>& type);

private:
    void Construct(IInputController* inputController, ICameraManager* cameraManager);

    IInputController* inputController = nullptr;
    ICameraManager* cameraManager = nullptr;
};

}  // namespace lawn
