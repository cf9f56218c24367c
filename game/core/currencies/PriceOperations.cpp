#include "game/core/currencies/PriceOperations.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/math/Numeric.h"
#include "game/core/currencies/ICurrencyManager.h"

namespace lawn {

std::uint64_t PriceOperation::Value() {
    if (!isInitialized) Initialize();
    std::uint64_t x = 0;
    switch (AmountType) {
        case OperationAmountType::Value:
            return value;
        case OperationAmountType::PercentFromAllCurrentUpgradesPrice:
            return TryGetUpgradesPriceAmount(x) ? std::max(value, PercentOf(x)) : value;
        case OperationAmountType::AddPercentFromAllCurrentUpgradesPrice:
            return TryGetUpgradesPriceAmount(x) ? value + PercentOf(x) : value;
        case OperationAmountType::PercentFromPlayersCurrencyAmount:
            return TryGetBalanceAmount(x) ? std::max(value, PercentOf(x)) : value;
        case OperationAmountType::AddPercentFromPlayersCurrencyAmount:
            return TryGetBalanceAmount(x) ? value + PercentOf(x) : value;
    }
    throw engine::ArgumentOutOfRangeError("AmountType", std::to_string(static_cast<std::int32_t>(AmountType)));
}

bool PriceOperation::IsPositive() const {
    return Operation == OperationType::Add || Operation == OperationType::Multiply;
}

void PriceOperation::Initialize() {
    // Only the first call injects. The services arrive through Construct.
    if (isInitialized) return;
    isInitialized = true;
}

void PriceOperation::Construct(PlayerUpgradesHelper* upgradesHelperService, ICurrencyManager* currencyManagerService) {
    upgradesHelper = upgradesHelperService;
    currencyManager = currencyManagerService;
}

std::uint64_t PriceOperation::PercentOf(std::uint64_t x) const {
    return engine::ToAmount(Percent * static_cast<double>(x) * 0.01);
}

bool PriceOperation::TryGetUpgradesPriceAmount(std::uint64_t& x) const {
    if (upgradesHelper == nullptr)
        throw engine::InvalidOperationError("PriceOperation: this amount type needs the player upgrades helper, which was not provided");
    // The player upgrades helper does not exist in this build yet.
    throw engine::NotImplementedError("PriceOperation: the price of all current player upgrades is not available yet");
}

bool PriceOperation::TryGetBalanceAmount(std::uint64_t& x) const {
    if (currencyManager == nullptr)
        throw engine::InvalidOperationError("PriceOperation: this amount type needs the currency manager, which was not provided");
    Currency* balance = nullptr;
    if (!currencyManager->TryGetCurrency(Id, balance) || balance == nullptr) return false;
    x = balance->Amount();
    return true;
}

}  // namespace lawn
