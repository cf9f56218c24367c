/*
 * Sends analytics events to ByteBrew, where every parameter travels as text. The Send methods
 * choose an event id and let the base class build a ByteBrewEvent; SendEvent then checks
 * readiness, adds the configured extra data and hands name and parameters to the back end's
 * text-event service. Events sent before Initialize are logged as errors and dropped, not queued.
 */
#include "game/analytics/ByteBrewAnalyticsManager.h"

#include "engine/sdk/OutsideServices.h"
#include "engine/text/Format.h"
#include "game/analytics/AnalyticsConfig.h"

namespace lawn {

// Written out by hand to give "True" and "False". In this and the other overloads, setting a name
// twice keeps the last value.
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
    // Naming the base lets injection find AnalyticsManager::Construct, as this class describes
    // none itself.
    type.Base<AnalyticsManager>();
}

void ByteBrewAnalyticsManager::Initialize(std::function<void()> onInitialized) {
    // Outside() throws when no back end is installed, and isReady then stays false.
    Outside().TextEvents().Initialize();
    // Must be set before the callback, because the mediator answers it by asking every wrapper
    // whether it is ready.
    isReady = true;
    if (onInitialized) onInitialized();
}

void ByteBrewAnalyticsManager::SendProgressionEvent(EventProgressionType progressionType, EventLevelType levelType,
                                                    AreaId areaId) {
    SendProgression<ByteBrewEvent>(progressionType, levelType, areaId, Deliver());
}

void ByteBrewAnalyticsManager::SendWorkerUnpackedEvent(BuildingId buildingId) {
    SendBuilding<ByteBrewEvent>(AnalyticsEventId::WorkerUnpacked, buildingId, Deliver());
}

void ByteBrewAnalyticsManager::SendBuildingUpgradedEvent(BuildingId buildingId) {
    SendBuilding<ByteBrewEvent>(AnalyticsEventId::BuildingUpgraded, buildingId, Deliver());
}

// The upgrade id is left unnamed because it is not sent: the event has no parameters beyond its
// configured extra data.
void ByteBrewAnalyticsManager::SendGlobalUpgradeBoughtEvent(GlobalUpgradeId) {
    SendPlain<ByteBrewEvent>(AnalyticsEventId::GlobalUpgradeBought, Deliver());
}

void ByteBrewAnalyticsManager::SendEvent(AnalyticsEventId eventId, ByteBrewEvent& analyticsEvent) {
    if (!isReady) {
        LogNotSent(eventId, "ByteBrew");
        return;
    }
    // Comes after the readiness test, so a dropped event reads no balances or progress, and before
    // delivery, so an exception here means nothing is sent or logged as sent.
    SetAdditionalData(eventId, analyticsEvent);
    Outside().TextEvents().NewCustomEvent(analyticsEvent.Name, analyticsEvent.Parameters);
    LogSent(eventId);
}

}  // namespace lawn
