#pragma once

namespace lawn {

// Registers the booster config, boxes and handlers (create by name, their template fields).
void RegisterBoosterTypes();

}  // namespace lawn
