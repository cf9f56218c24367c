#pragma once
// Draws the particles of the ParticleSystem on its object as camera-facing quads of their size
// and colour, with its material.
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem;

class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystem* particleSystem() const;
    // The particles' box grown by half the largest particle; a point at the object without any.
    Bounds bounds() const override;
};

}  // namespace engine
