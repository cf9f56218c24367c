#pragma once

namespace lawn {

// The type table of the currency counters.
void RegisterCounterTypes();

}  // namespace lawn
