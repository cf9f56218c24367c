/*
 * Declares a wrapper whose event is itself the object the service records, so no conversion step
 * lies between building and sending. Parameters set through the shared interface land directly in
 * the service's event, and Deliver leads the finished event back to the private SendEvent.
 */
#pragma once
// The wrapper of the engine vendor's analytics service: custom events with typed parameters,
// behind a services start-up that reports later. Until it has reported, events are dropped.
#include <functional>
#include <string>

#include "engine/events/Event.h"
#include "engine/sdk/CustomEvent.h"
#include "engine/types/TypeRegistry.h"
#include "game/analytics/AnalyticsManager.h"

namespace lawn {

class ZelkorAnalyticsManager : public AnalyticsManager {
public:
    // The two bases meet here: shared code fills the event through IAnalyticsEvent, and
    // RecordEvent takes the same object as a CustomEvent.
    class ZelkorEvent : public engine::CustomEvent, public IAnalyticsEvent {
    public:
        explicit ZelkorEvent(std::string name) : engine::CustomEvent(std::move(name)) {}

        using IAnalyticsEvent::SetEventParameter;
        // Each override passes its value on unchanged, so Set sees the original type and numbers
        // are not turned into text.
        void SetEventParameter(const std::string& name, bool value) override { Set(name, value); }
        void SetEventParameter(const std::string& name, const std::string& value) override { Set(name, value); }
        void SetEventParameter(const std::string& name, float value) override { Set(name, value); }
        void SetEventParameter(const std::string& name, double value) override { Set(name, value); }
        void SetEventParameter(const std::string& name, std::int32_t value) override { Set(name, value); }
        void SetEventParameter(const std::string& name, std::int64_t value) override { Set(name, value); }
    };

    static void DescribeType(engine::TypeBuilder<ZelkorAnalyticsManager>& type);

    bool IsReady() const override { return isReady; }
    void Initialize(std::function<void()> onInitialized) override;

    void SendProgressionEvent(EventProgressionType progressionType, EventLevelType levelType, AreaId areaId) override;
    void SendWorkerUnpackedEvent(BuildingId buildingId) override;
    void SendBuildingUpgradedEvent(BuildingId buildingId) override;
    void SendGlobalUpgradeBoughtEvent(GlobalUpgradeId upgradeId) override;

private:
    // Leaves the notification first, so a second one reaches nobody.
    void OnServicesInitialized();
    void SendEvent(AnalyticsEventId eventId, ZelkorEvent& analyticsEvent);
    // Gives the base class helpers a way into the private SendEvent. The returned function
    // captures `this`, so it must not be kept beyond the manager's life.
    auto Deliver() {
        return [this](AnalyticsEventId eventId, ZelkorEvent& analyticsEvent) { SendEvent(eventId, analyticsEvent); };
    }

    // Turns true once and is never set back; SendEvent drops events until then.
    bool isReady = false;
    std::function<void()> onInitialized;
    // Held from Initialize until the first report, which resets it.
    engine::Subscription servicesInitialized;
};

}  // namespace lawn
