#pragma once
namespace engine {

// Registers the navigation components with the type registry (idempotent).
void RegisterNavTypes();

}  // namespace engine
