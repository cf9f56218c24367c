#pragma once

namespace lawn {

// Registers the small scene tools (create by name, their template fields).
void RegisterUtilsTypes();

}  // namespace lawn
