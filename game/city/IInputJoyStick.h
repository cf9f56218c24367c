#pragma once
#include "game/core/services/IService.h"

namespace lawn {

// A virtual joystick axis.
class IInputJoyStick : public IService {};

}  // namespace lawn
