/*
 * Starts the design-events service and turns game events into ids and values it accepts. The Send
 * methods put the facts that identify an event into a colon-joined id and pass it to SendEvent,
 * which drops it while the service is not started. Parameters wait in one map per kind of value,
 * so that SendEvent can pick the fitting call: text and booleans become part of an id, numbers go
 * out as values.
 */
#include "game/analytics/GameAnalyticsManager.h"

#include <cmath>
#include <limits>

#include "engine/sdk/OutsideServices.h"
#include "engine/text/Format.h"
#include "game/analytics/AnalyticsConfig.h"

namespace lawn {

namespace {

// Beyond the single-precision range the value becomes an infinity, as the service's own narrowing
// does; a plain conversion of such a value is undefined.
float ToSingle(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest) return std::numeric_limits<float>::infinity();
    if (value < -largest) return -std::numeric_limits<float>::infinity();
    // NaN fails both comparisons above and stays NaN here, while 1e39 has already become infinity.
    return static_cast<float>(value);
}

}  // namespace

void GameAnalyticsManager::GAEvent::SetEventParameter(const std::string& name, bool value) {
    Booleans.insert_or_assign(name, value);
}
void GameAnalyticsManager::GAEvent::SetEventParameter(const std::string& name, const std::string& value) {
    Strings.insert_or_assign(name, value);
}
void GameAnalyticsManager::GAEvent::SetEventParameter(const std::string& name, float value) {
    Floats.insert_or_assign(name, value);
}
// Shares the map with the float overload, so the later of the two under one name wins.
void GameAnalyticsManager::GAEvent::SetEventParameter(const std::string& name, double value) {
    Floats.insert_or_assign(name, ToSingle(value));
}
// Widened so that both integer sizes share one map; no value is lost.
void GameAnalyticsManager::GAEvent::SetEventParameter(const std::string& name, std::int32_t value) {
    Integers.insert_or_assign(name, std::int64_t{value});
}
void GameAnalyticsManager::GAEvent::SetEventParameter(const std::string& name, std::int64_t value) {
    Integers.insert_or_assign(name, value);
}

void GameAnalyticsManager::DescribeType(engine::TypeBuilder<GameAnalyticsManager>& type) {
    type.Base<AnalyticsManager>();
}

void GameAnalyticsManager::Initialize(std::function<void()> onInitialized) {
    // Stored before either path below, because OnInitialized reads it from the member, possibly
    // long after this call has returned.
    onInitializeAction = std::move(onInitialized);
    auto& services = Outside();
    if (!services.IsIOS()) {
        // Off iOS there is no question to wait for, so the callback has already run when
        // Initialize returns.
        OnInitialized();
        return;
    }
    std::weak_ptr<bool> self = alive;
    services.DesignEvents().RequestTrackingAuthorization([this, self](engine::TrackingAuthorization answer) {
        // The token is tested before any member is touched, since `this` may be dangling by the
        // time the player answers.
        if (self.expired()) return;
        switch (answer) {
            case engine::TrackingAuthorization::NotDetermined: GameAnalyticsATTListenerNotDetermined(); break;
            case engine::TrackingAuthorization::Restricted: GameAnalyticsATTListenerRestricted(); break;
            case engine::TrackingAuthorization::Denied: GameAnalyticsATTListenerDenied(); break;
            case engine::TrackingAuthorization::Authorized: GameAnalyticsATTListenerAuthorized(); break;
        }
    });
}

void GameAnalyticsManager::OnInitialized() {
    Outside().DesignEvents().Initialize();
    // Set before the callback runs, so events sent from inside it already pass the check in
    // SendEvent.
    isReady = true;
    if (onInitializeAction) onInitializeAction();
}

void GameAnalyticsManager::SendProgressionEvent(EventProgressionType progressionType, EventLevelType levelType,
                                                AreaId areaId) {
    const auto& config = GetEventConfig(AnalyticsEventId::LevelProgression);
    std::int32_t levelNumber = GetLevelNumber(areaId);
    // Area, progression type and level type are all part of the id, so each combination counts as
    // its own design event; the level number travels only as a parameter.
    GAEvent analyticsEvent(
        engine::Format("{0}:{1}:{2}:{3}", config.EventName(), areaId, progressionType, levelType));
    SetProgressionParameters(analyticsEvent, levelNumber, progressionType, levelType);
    SendEvent(AnalyticsEventId::LevelProgression, analyticsEvent);
}

void GameAnalyticsManager::SendWorkerUnpackedEvent(BuildingId buildingId) {
    const auto& config = GetEventConfig(AnalyticsEventId::WorkerUnpacked);
    // One report feeds both the id and the parameters, so the two agree. With 3 workers the id
    // ends in ":3".
    auto building = GetBuildingReport(buildingId);
    GAEvent analyticsEvent(engine::Format("{0}:{1}:{2}", config.EventName(), buildingId, building.WorkersCount));
    SetBuildingParameters(analyticsEvent, building);
    SendEvent(AnalyticsEventId::WorkerUnpacked, analyticsEvent);
}

void GameAnalyticsManager::SendBuildingUpgradedEvent(BuildingId buildingId) {
    const auto& config = GetEventConfig(AnalyticsEventId::BuildingUpgraded);
    auto building = GetBuildingReport(buildingId);
    GAEvent analyticsEvent(engine::Format("{0}:{1}:{2}", config.EventName(), buildingId, building.Level));
    SetBuildingParameters(analyticsEvent, building);
    SendEvent(AnalyticsEventId::BuildingUpgraded, analyticsEvent);
}

void GameAnalyticsManager::SendGlobalUpgradeBoughtEvent(GlobalUpgradeId upgradeId) {
    const auto& config = GetEventConfig(AnalyticsEventId::GlobalUpgradeBought);
    // The upgrade is named in the id alone; no parameter is set here.
    GAEvent analyticsEvent(engine::Format("{0}:{1}", config.EventName(), upgradeId));
    SendEvent(AnalyticsEventId::GlobalUpgradeBought, analyticsEvent);
}

void GameAnalyticsManager::SendEvent(AnalyticsEventId eventId, GAEvent& analyticsEvent) {
    // An event that comes too early is logged and dropped, not queued for later.
    if (!isReady) {
        LogNotSent(eventId, "GA");
        return;
    }
    // Has to come before the loops, which send only what the maps hold by then. An event with two
    // texts and one integer makes four calls: its own id, then three parameters.
    SetAdditionalData(eventId, analyticsEvent);
    auto& service = Outside().DesignEvents();
    service.NewDesignEvent(analyticsEvent.Name);
    for (const auto& [key, value] : analyticsEvent.Strings) service.NewDesignEvent(key + ":" + value);
    // The service takes single-precision values, so integers are exact only up to 16777216;
    // 16777217 goes out as 16777216.
    for (const auto& [key, value] : analyticsEvent.Integers) service.NewDesignEvent(key, static_cast<float>(value));
    for (const auto& [key, value] : analyticsEvent.Booleans) service.NewDesignEvent(engine::Format("{0}:{1}", key, value));
    for (const auto& [key, value] : analyticsEvent.Floats) service.NewDesignEvent(key, value);
}

}  // namespace lawn
