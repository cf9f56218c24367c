#pragma once

namespace lawn {

// Registers every class of the game (and the engine's own kinds) with the type registry:
// create-by-name for scene and template data, and each class level's `Construct` for injection.
// Idempotent.
void RegisterGameTypes();

}  // namespace lawn
