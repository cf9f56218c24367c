#pragma once
// The adapter over the publisher's game SDK: starts it, tells the start-up gate when it is ready,
// and reports the map's areas to it as levels. The first area is reported started once per save
// (together with the analytics progression event); buying an area through its unlock upgrade
// reports the area before it completed and the bought one started.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "game/analytics/ISDKManager.h"
#include "game/city/AreaId.h"

namespace lawn {

class GlobalUpgradeConfig;
class IConfigsProvider;
class IPlayerProgressManager;
class IAnalyticsMediator;
class IGlobalUpgradesManager;

class OrvaneManager : public ISDKManager {
public:
    static void DescribeType(engine::TypeBuilder<OrvaneManager>& type);
    ~OrvaneManager() override;

    bool IsReady() const override { return isReady; }
    // Ready on the SDK's first ready report; later reports are ignored.
    void Initialize(std::function<void()> onInitialized) override;

    // Report one area as a level: its number in the map config (0 when not listed) and its name.
    void OnLevelStart(AreaId areaId);
    void OnLevelComplete(AreaId areaId);
    void OnLevelFail(AreaId areaId);
    // The same for the last bought area.
    void OnLevelStart();
    void OnLevelComplete();
    void OnLevelFail();

    // The bought area nearest the end of the map config's list; None when there is none.
    AreaId GetLastBoughtArea() const;
    std::int32_t GetAreaNumber(AreaId areaId) const;

    // Joins the global upgrades' purchase event once; RemoveEvents leaves it.
    void SubscribeEvents();
    void RemoveEvents();

private:
    void Construct(IConfigsProvider* configsProvider, IPlayerProgressManager* playerProgressManager,
                   IAnalyticsMediator* analyticsMediator, IGlobalUpgradesManager* globalUpgradesManager);
    void OnReady();
    // Once per save: the last bought area started, then the analytics progression event.
    void TrySendFirstAreaEvent();
    void OnAnyUpgradeApplied(const GlobalUpgradeConfig* config);

    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IAnalyticsMediator* analyticsMediator = nullptr;
    IGlobalUpgradesManager* globalUpgradesManager = nullptr;
    bool isReady = false;
    // A token, so that neither the manager nor the event may outlive the other unsafely.
    engine::Subscription upgradeApplied;
    // Lets a ready report that comes after this adapter has gone find nobody.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace lawn
