#pragma once

namespace lawn {

// The analytics config, the service wrappers (created by the mediator and injected through their
// base) and the stand-in SDK manager.
void RegisterAnalyticsTypes();

}  // namespace lawn
