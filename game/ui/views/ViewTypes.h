#pragma once

namespace lawn {

// Registers the small UI views (create by name, their editor fields). Idempotent.
void RegisterViewTypes();

}  // namespace lawn
