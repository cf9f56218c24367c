#pragma once
// The total Bills income of all mowers of all bought areas: what every office's workers earn
// per payment, summed. Block and area rewards are sized by it. Recomputed on every global
// upgrade applied and every building level-up.
#include <cstdint>

#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/IService.h"

namespace lawn {

class IConfigsProvider;
class IPlayerProgressManager;
class IGameFactory;
class IGlobalUpgradesManager;

class LawnMowersDataProvider : public IService {
public:
    static void DescribeType(engine::TypeBuilder<LawnMowersDataProvider>& type);

    // Once, after the main scene's map has started.
    void Initialize();
    // 0 until computed.
    std::uint64_t CurrentBillsIncome() const { return currentBillsIncome; }
    void CalculateCurrentBillsIncome();

private:
    void Construct(IConfigsProvider* configsProvider, IPlayerProgressManager* playerProgressManager,
                   IGameFactory* gameFactory, IGlobalUpgradesManager* globalUpgradesManager);

    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IGameFactory* gameFactory = nullptr;
    IGlobalUpgradesManager* globalUpgradesManager = nullptr;
    PlayerProgress::AreasData* areasData = nullptr;
    std::uint64_t currentBillsIncome = 0;
    // The level-up event is static and outlives this service.
    engine::Subscription upgradeAppliedSubscription;
    engine::Subscription levelUpSubscription;
};

}  // namespace lawn
