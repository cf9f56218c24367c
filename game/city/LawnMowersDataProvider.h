#pragma once
// The total Bills income of all mowers of all bought areas.
#include <cstdint>

#include "engine/types/TypeRegistry.h"
#include "game/core/services/IService.h"

namespace lawn {

class IConfigsProvider;
class IPlayerProgressManager;
class IGameFactory;
class IGlobalUpgradesManager;

class LawnMowersDataProvider : public IService {
public:
    static void DescribeType(engine::TypeBuilder<LawnMowersDataProvider>& type);

    void Initialize();
    std::uint64_t CurrentBillsIncome() const { return currentBillsIncome; }

private:
    void Construct(IConfigsProvider* configsProvider, IPlayerProgressManager* playerProgressManager,
                   IGameFactory* gameFactory, IGlobalUpgradesManager* globalUpgradesManager);

    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IGameFactory* gameFactory = nullptr;
    IGlobalUpgradesManager* globalUpgradesManager = nullptr;
    std::uint64_t currentBillsIncome = 0;
};

}  // namespace lawn
