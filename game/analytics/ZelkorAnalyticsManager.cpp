/*
 * Starts the typed-events service and records game events in it. The Send methods hand the event
 * type and Deliver() to the base class helpers, and the finished event comes back to SendEvent.
 * Readiness arrives through a notification, which also switches on data collection.
 */
#include "game/analytics/ZelkorAnalyticsManager.h"

#include "engine/sdk/OutsideServices.h"
#include "game/analytics/AnalyticsConfig.h"

namespace lawn {

void ZelkorAnalyticsManager::DescribeType(engine::TypeBuilder<ZelkorAnalyticsManager>& type) {
    type.Base<AnalyticsManager>();
}

void ZelkorAnalyticsManager::Initialize(std::function<void()> onInitialized) {
    // Kept in a member because the report that calls it arrives separately from this call.
    this->onInitialized = std::move(onInitialized);
    auto& services = Outside().TypedEvents();
    services.InitializeServices();
    servicesInitialized = services.OnServicesInitialized().Subscribe([this] { OnServicesInitialized(); });
}

void ZelkorAnalyticsManager::OnServicesInitialized() {
    servicesInitialized.Reset();
    if (isReady) return;
    // Set before the callback, so events it sends pass the check in SendEvent. Collection is also
    // started by then.
    isReady = true;
    Outside().TypedEvents().StartDataCollection();
    if (onInitialized) onInitialized();
}

void ZelkorAnalyticsManager::SendProgressionEvent(EventProgressionType progressionType, EventLevelType levelType,
                                                  AreaId areaId) {
    SendProgression<ZelkorEvent>(progressionType, levelType, areaId, Deliver());
}

void ZelkorAnalyticsManager::SendWorkerUnpackedEvent(BuildingId buildingId) {
    SendBuilding<ZelkorEvent>(AnalyticsEventId::WorkerUnpacked, buildingId, Deliver());
}

void ZelkorAnalyticsManager::SendBuildingUpgradedEvent(BuildingId buildingId) {
    SendBuilding<ZelkorEvent>(AnalyticsEventId::BuildingUpgraded, buildingId, Deliver());
}

void ZelkorAnalyticsManager::SendGlobalUpgradeBoughtEvent(GlobalUpgradeId) {
    SendPlain<ZelkorEvent>(AnalyticsEventId::GlobalUpgradeBought, Deliver());
}

void ZelkorAnalyticsManager::SendEvent(AnalyticsEventId eventId, ZelkorEvent& analyticsEvent) {
    if (!isReady) {
        LogNotSent(eventId, "KDV");
        return;
    }
    // Completes the event before it is recorded; fields added after RecordEvent could miss the
    // recording.
    SetAdditionalData(eventId, analyticsEvent);
    Outside().TypedEvents().RecordEvent(analyticsEvent);
    LogSent(eventId);
}

}  // namespace lawn
