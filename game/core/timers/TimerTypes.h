#pragma once

namespace lawn {

// Registers the timer components (create by name, their template fields).
void RegisterTimerTypes();

}  // namespace lawn
