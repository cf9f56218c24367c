#pragma once
// The adapter over the publisher's game SDK.
#include <functional>

#include "engine/types/TypeRegistry.h"
#include "game/analytics/ISDKManager.h"

namespace lawn {

class IConfigsProvider;
class IPlayerProgressManager;
class IAnalyticsMediator;
class IGlobalUpgradesManager;

class OrvaneManager : public ISDKManager {
public:
    static void DescribeType(engine::TypeBuilder<OrvaneManager>& type);

    bool IsReady() const override { return isReady; }
    void Initialize(std::function<void()> onInitialized) override;

private:
    void Construct(IConfigsProvider* configsProvider, IPlayerProgressManager* playerProgressManager,
                   IAnalyticsMediator* analyticsMediator, IGlobalUpgradesManager* globalUpgradesManager);

    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IAnalyticsMediator* analyticsMediator = nullptr;
    IGlobalUpgradesManager* globalUpgradesManager = nullptr;
    bool isReady = false;
};

}  // namespace lawn
