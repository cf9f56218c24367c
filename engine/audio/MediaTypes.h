#pragma once
namespace engine {

// Registers the audio kinds with the type registry (idempotent).
void RegisterMediaTypes();

}  // namespace engine
