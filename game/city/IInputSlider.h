#pragma once
#include "engine/math/Vector3.h"
#include "game/core/services/IService.h"

namespace lawn {

// The drag axis that pushes the camera target, in the main camera's local space.
class IInputSlider : public IService {
public:
    virtual engine::Vector3 Axis() const = 0;
};

}  // namespace lawn
