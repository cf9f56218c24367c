/*
 * Feeds the publisher SDK from the save record and the map config. Construct stores the four
 * services, which later steps use without null checks, so it has to run before the SDK can report
 * ready. Initialize registers a listener, and the first ready report leads through OnReady to the
 * upgrade subscription and the first-area reports. After that, applied upgrades arrive in
 * OnAnyUpgradeApplied, and the level methods all end in Report, which makes the SDK call and logs
 * it.
 */
#include "game/analytics/OrvaneManager.h"

#include "engine/log/Log.h"
#include "engine/sdk/OutsideServices.h"
#include "engine/text/Format.h"
#include "game/analytics/IAnalyticsMediator.h"
#include "game/city/MapConfig.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/Injection.h"
#include "game/progression/IGlobalUpgradesManager.h"
#include "game/progression/globalupgrades/GlobalUpgradeAreaUnlockConfig.h"

namespace lawn {

namespace {

using LevelReport = void (engine::PublisherSdk::*)(engine::PublisherLevelType, std::int64_t, std::function<void()>,
                                                   const std::string&);

}  // namespace

void OrvaneManager::DescribeType(engine::TypeBuilder<OrvaneManager>& type) {
    DescribeConstruct(type, &OrvaneManager::Construct);
}

// The upgrade handler captures a raw this, so the subscription has to end before the adapter does.
OrvaneManager::~OrvaneManager() { RemoveEvents(); }

void OrvaneManager::Construct(IConfigsProvider* configsProvider, IPlayerProgressManager* playerProgressManager,
                              IAnalyticsMediator* analyticsMediator, IGlobalUpgradesManager* globalUpgradesManager) {
    this->configsProvider = configsProvider;
    this->playerProgressManager = playerProgressManager;
    this->analyticsMediator = analyticsMediator;
    this->globalUpgradesManager = globalUpgradesManager;
}

void OrvaneManager::Initialize(std::function<void()> onInitialized) {
    auto& sdk = engine::OutsideServices::Require().Publisher();
    std::weak_ptr<bool> self = alive;
    sdk.AddReadyListener([this, self, onInitialized = std::move(onInitialized)] {
        // The token is tested first because isReady is read through this, which is dangling once
        // the token has expired.
        if (self.expired() || isReady) return;
        OnReady();
        if (onInitialized) onInitialized();
    });
    // Comes after AddReadyListener, so a ready report raised during this call already finds the
    // listener.
    sdk.Initialize();
}

void OrvaneManager::OnReady() {
    // Set before the steps below, so a ready report arriving while they run is turned away by the
    // listener's check.
    isReady = true;
    SubscribeEvents();
    TrySendFirstAreaEvent();
    engine::Log("OnOrvaneReady");
}

void OrvaneManager::SubscribeEvents() {
    // Dropping the old subscription first keeps a repeated call from reporting one upgrade twice.
    RemoveEvents();
    upgradeApplied = globalUpgradesManager->OnAnyUpgradeApplied().Subscribe(
        [this](const GlobalUpgradeConfig* config) { OnAnyUpgradeApplied(config); });
}

void OrvaneManager::RemoveEvents() { upgradeApplied.Reset(); }

void OrvaneManager::TrySendFirstAreaEvent() {
    auto& areas = *playerProgressManager->PlayerProgress()->Areas;
    if (areas.IsFirstAreaStarted) return;
    // Set before the reports go out: a report lost now is not repeated on a later start.
    areas.IsFirstAreaStarted = true;
    OnLevelStart(GetLastBoughtArea());
    // On a fresh install the SDK is ready before the vendor's analytics service: the event waits
    // for it rather than be dropped for good.
    IAnalyticsMediator* mediator = analyticsMediator;
    // The action may run much later, so it captures the mediator pointer and not this; it needs
    // the mediator alive, but not this adapter.
    mediator->WhenReady([mediator] {
        mediator->SendProgressionEvent(EventProgressionType::Start, EventLevelType::Regular, AreaId::Area1);
    });
}

void OrvaneManager::OnAnyUpgradeApplied(const GlobalUpgradeConfig* config) {
    // The cast gives null for other kinds of upgrade and for a null config, so neither reports a
    // level.
    auto* areaUnlock = dynamic_cast<const GlobalUpgradeAreaUnlockConfig*>(config);
    if (!areaUnlock) return;
    AreaId area = areaUnlock->AreaId;
    OnLevelComplete(configsProvider->GetConfig<MapConfig>()->GetPreviousAreaConfig(area));
    OnLevelStart(area);
}

AreaId OrvaneManager::GetLastBoughtArea() const {
    const auto& list = configsProvider->GetConfig<MapConfig>()->Configs;
    const auto& areas = *playerProgressManager->PlayerProgress()->Areas;
    // Walks from the end, so with Area1, Area2 and Area3 listed and the first two bought, Area3 is
    // passed over and Area2 returned. An area without save data is passed over too.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        auto* data = areas.GetAreaData(it->Id);
        if (data && data->CurrentState == PlayerProgress::AreasData::AreaData::State::Bought) return it->Id;
    }
    return AreaId::None;
}

std::int32_t OrvaneManager::GetAreaNumber(AreaId areaId) const {
    return configsProvider->GetConfig<MapConfig>()->GetAreaNumber(areaId);
}

namespace {

// The member pointer picks which SDK call is made, so start, complete and fail share one body. No
// completion callback is passed.
void Report(LevelReport report, const char* logFormat, std::int32_t number, AreaId areaId) {
    auto& sdk = engine::OutsideServices::Require().Publisher();
    (sdk.*report)(engine::PublisherLevelType::Regular, number, nullptr, engine::ToString(areaId));
    engine::Log(engine::Format(logFormat, number, areaId));
}

}  // namespace

void OrvaneManager::OnLevelStart(AreaId areaId) {
    Report(&engine::PublisherSdk::NotifyLevelStarted, "NotifyLevelStarted Number: {0}, Name: {1}",
           GetAreaNumber(areaId), areaId);
}

void OrvaneManager::OnLevelComplete(AreaId areaId) {
    Report(&engine::PublisherSdk::NotifyLevelCompleted, "NotifyLevelCompleted Number: {0}, Name: {1}",
           GetAreaNumber(areaId), areaId);
}

void OrvaneManager::OnLevelFail(AreaId areaId) {
    Report(&engine::PublisherSdk::NotifyLevelFailed, "NotifyLevelFailed Number: {0}, Name: {1}",
           GetAreaNumber(areaId), areaId);
}

void OrvaneManager::OnLevelStart() { OnLevelStart(GetLastBoughtArea()); }
void OrvaneManager::OnLevelComplete() { OnLevelComplete(GetLastBoughtArea()); }
void OrvaneManager::OnLevelFail() { OnLevelFail(GetLastBoughtArea()); }

}  // namespace lawn
