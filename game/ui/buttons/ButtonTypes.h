#pragma once

namespace lawn {

// Registers the button components (create by name, their template fields). Idempotent.
void RegisterButtonTypes();

}  // namespace lawn
