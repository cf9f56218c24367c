#pragma once
#include "game/core/services/IService.h"

namespace lawn {

// This frame's pinch or wheel zoom amount.
class IZoomDetector : public IService {
public:
    // Positive zooms in; 0 in a frame without a zoom gesture.
    virtual float Zoom() const = 0;
};

}  // namespace lawn
