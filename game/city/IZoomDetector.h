#pragma once
#include "game/core/services/IService.h"

namespace lawn {

// This frame's pinch or wheel zoom amount.
class IZoomDetector : public IService {};

}  // namespace lawn
