#include "game/analytics/ByteBrewAnalyticsManager.h"

#include "engine/sdk/OutsideServices.h"
#include "engine/text/Format.h"
#include "game/analytics/AnalyticsConfig.h"

namespace lawn {

void ByteBrewAnalyticsManager::ByteBrewEvent::SetEventParameter(const std::string& name, bool value) {
    Parameters.insert_or_assign(name, value ? "True" : "False");
}
void ByteBrewAnalyticsManager::ByteBrewEvent::SetEventParameter(const std::string& name, const std::string& value) {
    Parameters.insert_or_assign(name, value);
}
void ByteBrewAnalyticsManager::ByteBrewEvent::SetEventParameter(const std::string& name, float value) {
    Parameters.insert_or_assign(name, engine::Format("{0}", value));
}
void ByteBrewAnalyticsManager::ByteBrewEvent::SetEventParameter(const std::string& name, double value) {
    Parameters.insert_or_assign(name, engine::Format("{0}", value));
}
void ByteBrewAnalyticsManager::ByteBrewEvent::SetEventParameter(const std::string& name, std::int32_t value) {
    Parameters.insert_or_assign(name, engine::Format("{0}", value));
}
void ByteBrewAnalyticsManager::ByteBrewEvent::SetEventParameter(const std::string& name, std::int64_t value) {
    Parameters.insert_or_assign(name, engine::Format("{0}", value));
}

void ByteBrewAnalyticsManager::DescribeType(engine::TypeBuilder<ByteBrewAnalyticsManager>& type) {
    type.Base<AnalyticsManager>();
}

void ByteBrewAnalyticsManager::Initialize(std::function<void()> onInitialized) {
    Outside().TextEvents().Initialize();
    isReady = true;
    if (onInitialized) onInitialized();
}

void ByteBrewAnalyticsManager::SendProgressionEvent(EventProgressionType progressionType, EventLevelType levelType,
                                                    AreaId areaId) {
    const auto& config = GetEventConfig(AnalyticsEventId::LevelProgression);
    std::int32_t levelNumber = GetLevelNumber(areaId);
    ByteBrewEvent analyticsEvent(config.EventName());
    SetProgressionParameters(analyticsEvent, levelNumber, progressionType, levelType);
    SendEvent(AnalyticsEventId::LevelProgression, analyticsEvent);
}

void ByteBrewAnalyticsManager::SendWorkerUnpackedEvent(BuildingId buildingId) {
    const auto& config = GetEventConfig(AnalyticsEventId::WorkerUnpacked);
    auto building = GetBuildingReport(buildingId);
    ByteBrewEvent analyticsEvent(config.EventName());
    SetBuildingParameters(analyticsEvent, building);
    SendEvent(AnalyticsEventId::WorkerUnpacked, analyticsEvent);
}

void ByteBrewAnalyticsManager::SendBuildingUpgradedEvent(BuildingId buildingId) {
    const auto& config = GetEventConfig(AnalyticsEventId::BuildingUpgraded);
    auto building = GetBuildingReport(buildingId);
    ByteBrewEvent analyticsEvent(config.EventName());
    SetBuildingParameters(analyticsEvent, building);
    SendEvent(AnalyticsEventId::BuildingUpgraded, analyticsEvent);
}

void ByteBrewAnalyticsManager::SendGlobalUpgradeBoughtEvent(GlobalUpgradeId) {
    ByteBrewEvent analyticsEvent(GetEventConfig(AnalyticsEventId::GlobalUpgradeBought).EventName());
    SendEvent(AnalyticsEventId::GlobalUpgradeBought, analyticsEvent);
}

void ByteBrewAnalyticsManager::SendEvent(AnalyticsEventId eventId, ByteBrewEvent& analyticsEvent) {
    if (!isReady) {
        LogNotSent(eventId, "ByteBrew");
        return;
    }
    SetAdditionalData(eventId, analyticsEvent);
    Outside().TextEvents().NewCustomEvent(analyticsEvent.Name, analyticsEvent.Parameters);
    LogSent(eventId);
}

}  // namespace lawn
