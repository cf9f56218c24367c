#pragma once
#include <functional>

namespace lawn {

// What the mediator and each analytics service wrapper share.
class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;
    // True once the service (for the mediator: every service) can take events.
    virtual bool IsReady() const = 0;
    // Starts the service; `onInitialized` runs once it is ready.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
};

}  // namespace lawn
