#pragma once
#include <functional>

#include "game/analytics/IAnalyticsManager.h"
#include "game/core/services/IService.h"

namespace lawn {

// Gameplay code sends analytics only through this service, which forwards to every wrapper.
class IAnalyticsMediator : public IService, public IAnalyticsManager {
public:
    // Runs `action` at once when every service is ready, else when the last of them reports
    // ready, in the order the actions were given; each runs once.
    virtual void WhenReady(std::function<void()> action) = 0;
};

}  // namespace lawn
