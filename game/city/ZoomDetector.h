#pragma once
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/IZoomDetector.h"

namespace lawn {

class IInputController;
class ICameraManager;

class ZoomDetector : public engine::Component, public IZoomDetector {
public:
    static void DescribeType(engine::TypeBuilder<ZoomDetector>& type);

private:
    void Construct(IInputController* inputController, ICameraManager* cameraManager);

    IInputController* inputController = nullptr;
    ICameraManager* cameraManager = nullptr;
};

}  // namespace lawn
