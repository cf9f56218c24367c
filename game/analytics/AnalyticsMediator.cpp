/*
 * Fans each analytics event out to three service wrappers and tracks when all of them have
 * started. Initialize builds, stores and starts the wrappers; their reports meet in
 * OnManagerInitialized, which releases the actions held by WhenReady.
 */
#include "game/analytics/AnalyticsMediator.h"

#include <utility>

#include "game/analytics/ByteBrewAnalyticsManager.h"
#include "game/analytics/GameAnalyticsManager.h"
#include "game/analytics/ZelkorAnalyticsManager.h"
#include "game/core/services/ServicesInjector.h"

namespace lawn {

namespace {

template <class TManager>
std::unique_ptr<IAnalyticsManager> CreateInjected() {
    auto manager = std::make_unique<TManager>();
    // Construct is private to the AnalyticsManager base, so injection has to walk the class
    // hierarchy. It comes before Initialize because the wrappers read those services.
    ServicesInjector::Inject(manager.get(), InjectionMethod::ClassHierarchy);
    return manager;
}

}  // namespace

void AnalyticsMediator::DescribeType(engine::TypeBuilder<AnalyticsMediator>&) {}

std::vector<std::unique_ptr<IAnalyticsManager>> AnalyticsMediator::CreateAnalyticsManagers() {
    std::vector<std::unique_ptr<IAnalyticsManager>> managers;
    managers.push_back(CreateInjected<ZelkorAnalyticsManager>());
    managers.push_back(CreateInjected<ByteBrewAnalyticsManager>());
    managers.push_back(CreateInjected<GameAnalyticsManager>());
    return managers;
}

void AnalyticsMediator::Initialize(std::function<void()> onInitialized) {
    this->onInitialized = std::move(onInitialized);
    // Every wrapper is stored before any is started. ByteBrew reports at once, and with
    // GameAnalytics not yet in the list, two ready wrappers would pass for all three.
    for (auto& manager : CreateAnalyticsManagers()) analyticsManagers.push_back(std::move(manager));
    for (auto* manager : Snapshot()) manager->Initialize([this] { OnManagerInitialized(); });
}

void AnalyticsMediator::OnManagerInitialized() {
    if (isReady) return;
    for (auto& manager : analyticsManagers)
        if (!manager->IsReady()) return;
    isReady = true;
    // isReady is already true, so an action that calls WhenReady again runs its own action at
    // once; the exchange keeps the list being walked apart from the member.
    for (auto& action : std::exchange(whenReady, {})) action();
    if (onInitialized) onInitialized();
}

void AnalyticsMediator::WhenReady(std::function<void()> action) {
    if (!action) return;
    if (isReady) {
        action();
    } else {
        whenReady.push_back(std::move(action));
    }
}

// The pointers are borrowed; they survive growth of the list, which moves only the owning
// unique_ptrs.
std::vector<IAnalyticsManager*> AnalyticsMediator::Snapshot() const {
    std::vector<IAnalyticsManager*> managers;
    for (auto& manager : analyticsManagers) managers.push_back(manager.get());
    return managers;
}

void AnalyticsMediator::SendProgressionEvent(EventProgressionType progressionType, EventLevelType levelType,
                                             AreaId areaId) {
    for (auto* manager : Snapshot()) manager->SendProgressionEvent(progressionType, levelType, areaId);
}

void AnalyticsMediator::SendWorkerUnpackedEvent(BuildingId buildingId) {
    for (auto* manager : Snapshot()) manager->SendWorkerUnpackedEvent(buildingId);
}

void AnalyticsMediator::SendBuildingUpgradedEvent(BuildingId buildingId) {
    for (auto* manager : Snapshot()) manager->SendBuildingUpgradedEvent(buildingId);
}

void AnalyticsMediator::SendGlobalUpgradeBoughtEvent(GlobalUpgradeId upgradeId) {
    for (auto* manager : Snapshot()) manager->SendGlobalUpgradeBoughtEvent(upgradeId);
}

}  // namespace lawn
