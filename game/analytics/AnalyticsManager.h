#pragma once
// The base of the three analytics service wrappers: the services every wrapper reads, what the
// events' parameters are made of, and the extra data each event's config entry appends.
#include <cstdint>
#include <string>

#include "engine/types/TypeRegistry.h"
#include "game/analytics/AnalyticsConfig.h"
#include "game/analytics/AnalyticsEventId.h"
#include "game/analytics/IAnalyticsManager.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class OutsideServices;
}

namespace lawn {

class IConfigsProvider;
class ICurrencyManager;
class IGameFactory;
class IPlayerProgressManager;
class IUIFactory;

class AnalyticsManager : public IAnalyticsManager, public virtual IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<AnalyticsManager>& type);

    // Appends, block by block, the extra data of the event's config entry through the text
    // overload. KeyNotFoundError without an entry; NotImplementedError for an A/B-test block;
    // ArgumentOutOfRangeError for a category that does not exist.
    void SetAdditionalData(AnalyticsEventId eventId, IAnalyticsEvent& analyticsEvent);

protected:
    // What the two building events report, read when the event is built.
    struct BuildingReport {
        BuildingId Id = BuildingId::None;
        std::int32_t Level = 0;
        std::int32_t WorkersCount = 0;
    };

    // KeyNotFoundError when the config has no entry for the id.
    const AnalyticsEventConfig& GetEventConfig(AnalyticsEventId eventId) const;
    // The area's 1-based place in the map config; 0 when it is not listed.
    std::int32_t GetLevelNumber(AreaId areaId) const;
    // The worker factory with the id on the city map: InvalidOperationError before the map is
    // spawned, KeyNotFoundError when no building has the id, InvalidCastError when it is not a
    // worker factory.
    BuildingReport GetBuildingReport(BuildingId buildingId) const;

    static void SetProgressionParameters(IAnalyticsEvent& analyticsEvent, std::int32_t levelNumber,
                                         EventProgressionType progressionType, EventLevelType levelType);
    static void SetBuildingParameters(IAnalyticsEvent& analyticsEvent, const BuildingReport& building);

    // The three shapes of the events, for wrappers whose events are objects of their own kind
    // (`Event`, made from the configured name); `send(eventId, event)` delivers the built event.
    // The config entry is looked up first, so a missing one fails before anything is read.
    template <class Event, class Send>
    void SendProgression(EventProgressionType progressionType, EventLevelType levelType, AreaId areaId, Send send) {
        const AnalyticsEventConfig& config = GetEventConfig(AnalyticsEventId::LevelProgression);
        const std::int32_t levelNumber = GetLevelNumber(areaId);
        Event analyticsEvent(config.EventName());
        SetProgressionParameters(analyticsEvent, levelNumber, progressionType, levelType);
        send(AnalyticsEventId::LevelProgression, analyticsEvent);
    }
    template <class Event, class Send>
    void SendBuilding(AnalyticsEventId eventId, BuildingId buildingId, Send send) {
        const AnalyticsEventConfig& config = GetEventConfig(eventId);
        const BuildingReport building = GetBuildingReport(buildingId);
        Event analyticsEvent(config.EventName());
        SetBuildingParameters(analyticsEvent, building);
        send(eventId, analyticsEvent);
    }
    template <class Event, class Send>
    void SendPlain(AnalyticsEventId eventId, Send send) {
        Event analyticsEvent(GetEventConfig(eventId).EventName());
        send(eventId, analyticsEvent);
    }
    // "<color=cyan>Analytics event sent: WorkerUnpacked</color>" to the ordinary log.
    static void LogSent(AnalyticsEventId eventId);
    // "<color=red>Analytics event not sent: WorkerUnpacked. <service> is not initialized.</color>"
    // to the error log.
    static void LogNotSent(AnalyticsEventId eventId, const std::string& service);
    // The installed back end; InvalidOperationError when there is none.
    static engine::OutsideServices& Outside();

    IPlayerProgressManager* playerProgressManager = nullptr;
    ICurrencyManager* currencyManager = nullptr;
    IGameFactory* gameFactory = nullptr;
    IUIFactory* uiFactory = nullptr;
    IConfigsProvider* configsProvider = nullptr;

private:
    void Construct(IPlayerProgressManager* playerProgressManager, ICurrencyManager* currencyManager,
                   IGameFactory* gameFactory, IUIFactory* uiFactory, IConfigsProvider* configsProvider);
};

}  // namespace lawn
