#include "game/core/currencies/PriceOperations.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/math/Numeric.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/services/ServicesLocator.h"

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
    if (isInitialized) return;
    isInitialized = true;
    // Only the service this amount type reads is fetched. The upgrades helper is no registered
    // service, so resolving the whole Construct would fail even for the kinds that never use it.
    ICurrencyManager* balances = nullptr;
    bool readsBalance = AmountType == OperationAmountType::PercentFromPlayersCurrencyAmount ||
                        AmountType == OperationAmountType::AddPercentFromPlayersCurrencyAmount;
    if (readsBalance) {
        if (ServicesLocator* locator = ServicesLocator::Instance()) balances = locator->GetService<ICurrencyManager>();
    }
    // The upgrade-price kinds stay without their helper until the player upgrades exist; Value()
    // reports that.
    Construct(nullptr, balances);
}

void PriceOperation::Construct(PlayerUpgradesHelper* upgradesHelperService, ICurrencyManager* currencyManagerService) {
    // A hand-made injection counts as the operation's one injection.
    isInitialized = true;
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
