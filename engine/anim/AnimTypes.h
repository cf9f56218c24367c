#pragma once
namespace engine {

// Registers the animator component and the controller asset with the type registry (idempotent).
void RegisterAnimTypes();

}  // namespace engine
