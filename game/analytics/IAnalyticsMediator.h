#pragma once
#include "game/analytics/IAnalyticsManager.h"
#include "game/core/services/IService.h"

namespace lawn {

// Gameplay code sends analytics only through this service, which forwards to every wrapper.
class IAnalyticsMediator : public IService, public IAnalyticsManager {};

}  // namespace lawn
