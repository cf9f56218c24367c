#pragma once

namespace lawn {

// Registers the layout and sizing widgets (create by name, their editor fields). Idempotent.
void RegisterLayoutTypes();

}  // namespace lawn
