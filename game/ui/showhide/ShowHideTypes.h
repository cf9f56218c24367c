#pragma once

namespace lawn {

// Registers the show/hide components (create by name, their editor fields). Idempotent.
void RegisterShowHideTypes();

}  // namespace lawn
