#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "game/analytics/AnalyticsEventTypes.h"
#include "game/city/AreaId.h"
#include "game/city/BuildingId.h"
#include "game/progression/GlobalUpgradeId.h"

namespace lawn {

// What the mediator and each analytics service wrapper share.
class IAnalyticsManager {
public:
    // One event being built in a wrapper, in the wrapper's own form. Setting a key again replaces
    // its value.
    class IAnalyticsEvent {
    public:
        virtual ~IAnalyticsEvent() = default;
        virtual void SetEventParameter(const std::string& name, bool value) = 0;
        virtual void SetEventParameter(const std::string& name, const std::string& value) = 0;
        virtual void SetEventParameter(const std::string& name, float value) = 0;
        virtual void SetEventParameter(const std::string& name, double value) = 0;
        virtual void SetEventParameter(const std::string& name, std::int32_t value) = 0;
        virtual void SetEventParameter(const std::string& name, std::int64_t value) = 0;
        // Without it a string literal would pick the bool overload.
        void SetEventParameter(const std::string& name, const char* value) {
            SetEventParameter(name, std::string(value));
        }
    };

    virtual ~IAnalyticsManager() = default;
    // True once the service (for the mediator: every service) can take events.
    virtual bool IsReady() const = 0;
    // Starts the service; `onInitialized` runs once it is ready.
    virtual void Initialize(std::function<void()> onInitialized) = 0;

    virtual void SendProgressionEvent(EventProgressionType progressionType, EventLevelType levelType,
                                      AreaId areaId) = 0;
    virtual void SendWorkerUnpackedEvent(BuildingId buildingId) = 0;
    virtual void SendBuildingUpgradedEvent(BuildingId buildingId) = 0;
    virtual void SendGlobalUpgradeBoughtEvent(GlobalUpgradeId upgradeId) = 0;
};

}  // namespace lawn
