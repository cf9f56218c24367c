#pragma once
#include "game/core/services/IService.h"

namespace lawn {

// The drag axis that pushes the camera target.
class IInputSlider : public IService {};

}  // namespace lawn
