/*
 * Measures a world-space box around the living particles of the system on the same object.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include <cmath>

#include "engine/render/ParticleSystem.h"

namespace engine {

ParticleSystem* ParticleSystemRenderer::particleSystem() const { return GetComponent<ParticleSystem>(); }

Bounds ParticleSystemRenderer::bounds() const {
    const ParticleSystem* system = particleSystem();
    if (!system || system->particleCount() == 0) return Renderer::bounds();
    // Starts from a real particle, since a default box could pull in the world origin.
    Bounds box(system->WorldPosition(system->particles().front()), Vector3::Zero());
    float largest = 0.0f;
    for (const Particle& p : system->particles()) {
        box.Encapsulate(system->WorldPosition(p));
        // One infinite or NaN size must not spoil the whole box.
        if (std::isfinite(p.startSize)) largest = std::fmax(largest, std::fabs(p.startSize));
    }
    box.Expand(largest);
    return box;
}

}  // namespace engine
