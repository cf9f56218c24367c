#include "game/analytics/ZelkorAnalyticsManager.h"

#include "engine/sdk/OutsideServices.h"
#include "game/analytics/AnalyticsConfig.h"

namespace lawn {

void ZelkorAnalyticsManager::DescribeType(engine::TypeBuilder<ZelkorAnalyticsManager>& type) {
    type.Base<AnalyticsManager>();
}

void ZelkorAnalyticsManager::Initialize(std::function<void()> onInitialized) {
    this->onInitialized = std::move(onInitialized);
    auto& services = Outside().TypedEvents();
    services.InitializeServices();
    servicesInitialized = services.OnServicesInitialized().Subscribe([this] { OnServicesInitialized(); });
}

void ZelkorAnalyticsManager::OnServicesInitialized() {
    servicesInitialized.Reset();
    if (isReady) return;
    isReady = true;
    Outside().TypedEvents().StartDataCollection();
    if (onInitialized) onInitialized();
}

void ZelkorAnalyticsManager::SendProgressionEvent(EventProgressionType progressionType, EventLevelType levelType,
                                                  AreaId areaId) {
    const auto& config = GetEventConfig(AnalyticsEventId::LevelProgression);
    std::int32_t levelNumber = GetLevelNumber(areaId);
    ZelkorEvent analyticsEvent(config.EventName());
    SetProgressionParameters(analyticsEvent, levelNumber, progressionType, levelType);
    SendEvent(AnalyticsEventId::LevelProgression, analyticsEvent);
}

void ZelkorAnalyticsManager::SendWorkerUnpackedEvent(BuildingId buildingId) {
    const auto& config = GetEventConfig(AnalyticsEventId::WorkerUnpacked);
    auto building = GetBuildingReport(buildingId);
    ZelkorEvent analyticsEvent(config.EventName());
    SetBuildingParameters(analyticsEvent, building);
    SendEvent(AnalyticsEventId::WorkerUnpacked, analyticsEvent);
}

void ZelkorAnalyticsManager::SendBuildingUpgradedEvent(BuildingId buildingId) {
    const auto& config = GetEventConfig(AnalyticsEventId::BuildingUpgraded);
    auto building = GetBuildingReport(buildingId);
    ZelkorEvent analyticsEvent(config.EventName());
    SetBuildingParameters(analyticsEvent, building);
    SendEvent(AnalyticsEventId::BuildingUpgraded, analyticsEvent);
}

void ZelkorAnalyticsManager::SendGlobalUpgradeBoughtEvent(GlobalUpgradeId) {
    ZelkorEvent analyticsEvent(GetEventConfig(AnalyticsEventId::GlobalUpgradeBought).EventName());
    SendEvent(AnalyticsEventId::GlobalUpgradeBought, analyticsEvent);
}

void ZelkorAnalyticsManager::SendEvent(AnalyticsEventId eventId, ZelkorEvent& analyticsEvent) {
    if (!isReady) {
        LogNotSent(eventId, "KDV");
        return;
    }
    SetAdditionalData(eventId, analyticsEvent);
    Outside().TypedEvents().RecordEvent(analyticsEvent);
    LogSent(eventId);
}

}  // namespace lawn
