#pragma once

namespace lawn {

// The type table of the fly-to-counter particles.
void RegisterAttractableParticleTypes();

}  // namespace lawn
