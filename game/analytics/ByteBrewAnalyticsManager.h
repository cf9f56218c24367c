#pragma once
// The wrapper of the analytics service whose custom events carry text parameters only: every
// value goes out as its text.
#include <functional>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/types/TypeRegistry.h"
#include "game/analytics/AnalyticsManager.h"

namespace lawn {

class ByteBrewAnalyticsManager : public AnalyticsManager {
public:
    class ByteBrewEvent : public IAnalyticsEvent {
    public:
        explicit ByteBrewEvent(std::string name) : Name(std::move(name)) {}

        using IAnalyticsEvent::SetEventParameter;
        // "True" / "False"; numbers in the current culture's default text.
        void SetEventParameter(const std::string& name, bool value) override;
        void SetEventParameter(const std::string& name, const std::string& value) override;
        void SetEventParameter(const std::string& name, float value) override;
        void SetEventParameter(const std::string& name, double value) override;
        void SetEventParameter(const std::string& name, std::int32_t value) override;
        void SetEventParameter(const std::string& name, std::int64_t value) override;

        std::string Name;
        engine::OrderedMap<std::string, std::string> Parameters;
    };

    static void DescribeType(engine::TypeBuilder<ByteBrewAnalyticsManager>& type);

    bool IsReady() const override { return isReady; }
    // The service takes events as soon as it is started, so this reports at once.
    void Initialize(std::function<void()> onInitialized) override;

    void SendProgressionEvent(EventProgressionType progressionType, EventLevelType levelType, AreaId areaId) override;
    void SendWorkerUnpackedEvent(BuildingId buildingId) override;
    void SendBuildingUpgradedEvent(BuildingId buildingId) override;
    void SendGlobalUpgradeBoughtEvent(GlobalUpgradeId upgradeId) override;

private:
    void SendEvent(AnalyticsEventId eventId, ByteBrewEvent& analyticsEvent);
    auto Deliver() {
        return [this](AnalyticsEventId eventId, ByteBrewEvent& analyticsEvent) { SendEvent(eventId, analyticsEvent); };
    }

    bool isReady = false;
};

}  // namespace lawn
