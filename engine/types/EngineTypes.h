#pragma once
namespace engine {

// Registers the engine's own object kinds with the type registry (idempotent). Modules built on
// top of the assets library (ui, render, ...) keep tables of their own.
void RegisterEngineTypes();

}  // namespace engine
