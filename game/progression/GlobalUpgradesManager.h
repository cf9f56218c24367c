#pragma once
#include "engine/types/TypeRegistry.h"
#include "game/progression/IGlobalUpgradesManager.h"

namespace lawn {

class IConfigsProvider;
class IPlayerProgressManager;
class IGameFactory;
class IAnalyticsMediator;

class GlobalUpgradesManager : public IGlobalUpgradesManager {
public:
    static void DescribeType(engine::TypeBuilder<GlobalUpgradesManager>& type);

    void RestoreBoughtUpgrades() override;
    void InitializeGlobalUpgradesData() override;

private:
    void Construct(IConfigsProvider* configsProvider, IPlayerProgressManager* playerProgressManager,
                   IGameFactory* gameFactory, IAnalyticsMediator* analyticsMediator);

    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IGameFactory* gameFactory = nullptr;
    IAnalyticsMediator* analyticsMediator = nullptr;
};

}  // namespace lawn
