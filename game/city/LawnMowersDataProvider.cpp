/*
 * Keeps a cached sum of Bills income over the offices of bought areas. Initialize borrows the
 * saved areas, subscribes to the two events that trigger a recount and does the first count
 * itself. Each recount starts from zero, pairing the saved office entries with the live buildings
 * on the map.
 */
#include "game/city/LawnMowersDataProvider.h"

#include "game/city/Map.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/buildings/UpgradeableBuilding.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/Price.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/services/Injection.h"
#include "game/progression/IGlobalUpgradesManager.h"

namespace lawn {

void LawnMowersDataProvider::DescribeType(engine::TypeBuilder<LawnMowersDataProvider>& type) {
    DescribeConstruct(type, &LawnMowersDataProvider::Construct);
}

void LawnMowersDataProvider::Construct(IConfigsProvider* configsProvider, IPlayerProgressManager* playerProgressManager,
                                       IGameFactory* gameFactory, IGlobalUpgradesManager* globalUpgradesManager) {
    this->configsProvider = configsProvider;
    this->playerProgressManager = playerProgressManager;
    this->gameFactory = gameFactory;
    this->globalUpgradesManager = globalUpgradesManager;
}

void LawnMowersDataProvider::Initialize() {
    // Borrowed, not owned: every recount reads through this pointer, so the progress record's
    // Areas object has to stay in place.
    areasData = playerProgressManager->PlayerProgress()->Areas.get();
    upgradeAppliedSubscription = globalUpgradesManager->OnAnyUpgradeApplied().Subscribe(
        [this](const GlobalUpgradeConfig*) { CalculateCurrentBillsIncome(); });
    levelUpSubscription = UpgradeableBuilding::OnAnyLevelUp().Subscribe([this] { CalculateCurrentBillsIncome(); });
    CalculateCurrentBillsIncome();
}

void LawnMowersDataProvider::CalculateCurrentBillsIncome() {
    using AreaState = PlayerProgress::AreasData::AreaData::State;
    // Reset before the checks, so a missing map or save data reads as 0 and not as an old total.
    currentBillsIncome = 0;
    Map* map = gameFactory->Map();
    if (!areasData || !map) return;
    for (const auto& area : areasData->AreasDataList) {
        if (area->CurrentState != AreaState::Bought) continue;
        for (const auto& office : area->CharactersFactoriesData) {
            // The cast gives null both for an id the map lacks and for a building of another kind;
            // such offices add nothing.
            auto* factory = dynamic_cast<CharactersFactory*>(map->GetBuilding(office->Id));
            if (!factory) continue;
            // Income for one worker: 20 Bills with 3 entries in WorkersData adds 60.
            Price income = factory->CurrentIncome();
            Currency* bills = income.Find(CurrencyId::Bills);
            if (!bills) continue;
            // Boxed workers earn too; money wraps like every amount.
            currentBillsIncome += bills->Amount() * static_cast<std::uint64_t>(office->WorkersData.size());
        }
    }
}

}  // namespace lawn
