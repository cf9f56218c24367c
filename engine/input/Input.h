#pragma once
// What game code reads: the running engine's input of the current frame (InputSystem.h gives the
// frame rules). Before a device is set, or with no engine, there is no input: no touches, no
// buttons or keys held, the mouse at the origin and absent.
#include <memory>
#include <string_view>

#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Input {
public:
    // Feeds the running engine's input from `device` (nullptr: from nothing). InvalidOperationError
    // without an engine.
    static void SetDevice(std::shared_ptr<IInputDevice> device);

    static int touchCount();
    // ArgumentOutOfRangeError outside [0, touchCount).
    static Touch GetTouch(int index);

    // Buttons 0 left, 1 right, 2 middle; ArgumentOutOfRangeError for any other number.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static bool mousePresent();
    static Vector2 mouseScrollDelta();

    // "Mouse ScrollWheel": 0.1 per wheel notch this frame. Other names: ArgumentError.
    static float GetAxis(std::string_view axisName);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
};

}  // namespace engine
