#pragma once

namespace lawn {

// Registers the grass pipeline's components and its pixel-count kernel function. Idempotent.
void RegisterGrassTypes();

}  // namespace lawn
