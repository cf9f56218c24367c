#pragma once
namespace engine {

// Registers the virtual camera and the camera brain with the type registry (idempotent).
void RegisterVcamTypes();

}  // namespace engine
