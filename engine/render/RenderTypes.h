#pragma once
namespace engine {

// Registers the render, gpu and paint kinds with the type registry (idempotent), so that
// templates, scenes and config assets can carry them.
void RegisterRenderTypes();

}  // namespace engine
