#pragma once
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/IInputController.h"

namespace lawn {

class InputController : public engine::Component, public IInputController {
public:
    static void DescribeType(engine::TypeBuilder<InputController>& type);
    int ExecutionOrder() const override { return engine::ExecutionOrders::Input; }

    void Initialize() override { isInitialized = true; }
    bool IsInitialized() const { return isInitialized; }
    // The UI event system switches do nothing without an event system, and the scene has none yet.
    void DisableEventSystem() override {}
    void EnableEventSystem() override {}

private:
    bool isInitialized = false;
};

}  // namespace lawn
