#pragma once
namespace engine {

// Registers the UI component kinds with the type registry (idempotent), so templates and scenes
// can carry them.
void RegisterUITypes();

}  // namespace engine
