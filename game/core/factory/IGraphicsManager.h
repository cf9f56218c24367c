#pragma once
#include "game/core/services/IService.h"

namespace lawn {

class IGraphicsManager : public IService {
public:
    virtual void SetShadowDistance(float newDistance) = 0;
    virtual void SetFogDistance(float start, float end) = 0;
    // No vertical sync, 60 frames per second.
    virtual void SetQuality() = 0;
};

}  // namespace lawn
