#pragma once
#include "engine/math/Vector2.h"
#include "game/core/services/IService.h"

namespace lawn {

// A virtual joystick axis, each component in -1..1.
class IInputJoyStick : public IService {
public:
    virtual engine::Vector2 GetAxis() const = 0;
};

}  // namespace lawn
