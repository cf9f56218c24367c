#pragma once

namespace lawn {

// Registers the global upgrade config classes (create by name for the concrete ones). Idempotent.
void RegisterGlobalUpgradeTypes();

}  // namespace lawn
