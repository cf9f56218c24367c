#pragma once
// Forwards every analytics call to each service wrapper, in list order: the engine vendor's
// service, then ByteBrew, then GameAnalytics. Sends neither test readiness nor queue: a wrapper
// that is not ready drops the event itself, and before Initialize there is no wrapper to reach;
// a caller that must not lose an event early waits with WhenReady. It receives no services.
#include <functional>
#include <memory>
#include <vector>

#include "engine/types/TypeRegistry.h"
#include "game/analytics/IAnalyticsMediator.h"

namespace lawn {

class AnalyticsMediator : public IAnalyticsMediator {
public:
    static void DescribeType(engine::TypeBuilder<AnalyticsMediator>& type);

    bool IsReady() const override { return isReady; }
    // Creates and injects the wrappers, then starts each; `onInitialized` runs once, when the
    // last of them reports ready (a wrapper may report more than once).
    void Initialize(std::function<void()> onInitialized) override;
    void WhenReady(std::function<void()> action) override;

    void SendProgressionEvent(EventProgressionType progressionType, EventLevelType levelType, AreaId areaId) override;
    void SendWorkerUnpackedEvent(BuildingId buildingId) override;
    void SendBuildingUpgradedEvent(BuildingId buildingId) override;
    void SendGlobalUpgradeBoughtEvent(GlobalUpgradeId upgradeId) override;

    const std::vector<std::unique_ptr<IAnalyticsManager>>& AnalyticsManagers() const { return analyticsManagers; }

protected:
    // The wrappers in fan-out order, each injected with its services; a seam for tests.
    virtual std::vector<std::unique_ptr<IAnalyticsManager>> CreateAnalyticsManagers();

private:
    // Run on each wrapper's report: ready once no wrapper is still starting.
    void OnManagerInitialized();
    // The list as it is now, so a wrapper that reports or sends mid-walk cannot disturb the walk.
    std::vector<IAnalyticsManager*> Snapshot() const;

    std::vector<std::unique_ptr<IAnalyticsManager>> analyticsManagers;
    bool isReady = false;
    std::function<void()> onInitialized;
    std::vector<std::function<void()>> whenReady;
};

}  // namespace lawn
