#pragma once
namespace engine {

// Registers the collider and body kinds with the type registry (idempotent).
void RegisterPhysicsTypes();

}  // namespace engine
