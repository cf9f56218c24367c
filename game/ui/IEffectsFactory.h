#pragma once
#include <functional>

#include "game/core/services/IService.h"

namespace lawn {

// Prewarms the particle effects and hands out one instance per EffectsId.
class IEffectsFactory : public IService {
public:
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // True once every prewarmed effect exists.
    virtual bool IsReady() const = 0;
};

}  // namespace lawn
