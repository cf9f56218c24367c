#pragma once
#include <functional>

#include "engine/routine/Task.h"
#include "game/core/services/IService.h"
#include "game/ui/effects/EffectsId.h"

namespace lawn {

class ParticlesEffect;

// Prewarms the particle effects and hands out one instance per EffectsId.
class IEffectsFactory : public IService {
public:
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // True once every prewarmed effect exists.
    virtual bool IsReady() const = 0;
    // Completes with the one shared instance of `id`, creating it on first request; faulted
    // (the awaiting caller receives the error) for an id without a config entry or a template
    // without its ParticlesEffect.
    virtual engine::Task<ParticlesEffect*> GetEffect(EffectsId id) = 0;
};

}  // namespace lawn
