#pragma once
// The wrapper of the design-events analytics service. An event goes out as several design
// events: its own id, then one per parameter (text ones as "key:value" ids, numbers as valued
// ones). On iOS the service starts only once the player has answered the tracking question.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/types/TypeRegistry.h"
#include "game/analytics/AnalyticsManager.h"

namespace lawn {

class GameAnalyticsManager : public AnalyticsManager {
public:
    class GAEvent : public IAnalyticsEvent {
    public:
        explicit GAEvent(std::string name) : Name(std::move(name)) {}

        using IAnalyticsEvent::SetEventParameter;
        void SetEventParameter(const std::string& name, bool value) override;
        void SetEventParameter(const std::string& name, const std::string& value) override;
        void SetEventParameter(const std::string& name, float value) override;
        // Narrowed to single precision.
        void SetEventParameter(const std::string& name, double value) override;
        void SetEventParameter(const std::string& name, std::int32_t value) override;
        void SetEventParameter(const std::string& name, std::int64_t value) override;

        // The design-event id of the event itself.
        std::string Name;
        // Each in the order its keys were first set.
        engine::OrderedMap<std::string, std::string> Strings;
        engine::OrderedMap<std::string, std::int64_t> Integers;
        engine::OrderedMap<std::string, bool> Booleans;
        engine::OrderedMap<std::string, float> Floats;
    };

    static void DescribeType(engine::TypeBuilder<GameAnalyticsManager>& type);

    bool IsReady() const override { return isReady; }
    void Initialize(std::function<void()> onInitialized) override;

    void SendProgressionEvent(EventProgressionType progressionType, EventLevelType levelType, AreaId areaId) override;
    void SendWorkerUnpackedEvent(BuildingId buildingId) override;
    void SendBuildingUpgradedEvent(BuildingId buildingId) override;
    void SendGlobalUpgradeBoughtEvent(GlobalUpgradeId upgradeId) override;

    // The four answers to the tracking question; each starts the service.
    void GameAnalyticsATTListenerNotDetermined() { OnInitialized(); }
    void GameAnalyticsATTListenerRestricted() { OnInitialized(); }
    void GameAnalyticsATTListenerDenied() { OnInitialized(); }
    void GameAnalyticsATTListenerAuthorized() { OnInitialized(); }

private:
    // Starts the service, then reports ready.
    void OnInitialized();
    void SendEvent(AnalyticsEventId eventId, GAEvent& analyticsEvent);

    std::function<void()> onInitializeAction;
    bool isReady = false;
    // Lets an answer that comes after this wrapper has gone find nobody.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace lawn
