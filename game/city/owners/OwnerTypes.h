#pragma once

namespace lawn {

// Registers the lawn owner components (create by name, their template fields).
void RegisterOwnerTypes();

}  // namespace lawn
