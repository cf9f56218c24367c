#include "engine/input/Input.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// With no system there is no input, but the arguments are checked all the same so that a
// wrong call fails the same way in every run.
const InputSystem& State() {
    static const InputSystem empty;
    const InputSystem* system = InputSystem::Current();
    return system ? *system : empty;
}

}  // namespace

void Input::SetDevice(std::shared_ptr<IInputDevice> device) {
    InputSystem::ForEngine(Engine::Current()).SetDevice(std::move(device));
}

int Input::touchCount() { return State().touchCount(); }
Touch Input::GetTouch(int index) { return State().GetTouch(index); }
bool Input::GetMouseButton(int button) { return State().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
Vector3 Input::mousePosition() { return State().mousePosition(); }
bool Input::mousePresent() { return State().mousePresent(); }
Vector2 Input::mouseScrollDelta() { return State().mouseScrollDelta(); }
float Input::GetAxis(std::string_view axisName) { return State().GetAxis(axisName); }
bool Input::GetKey(KeyCode key) { return State().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
bool Input::anyKey() { return State().anyKey(); }

}  // namespace engine
