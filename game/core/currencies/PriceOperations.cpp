/*
 * Turns a configured operation into a concrete amount, either fixed or derived from the player's
 * balance or the price of the current upgrades. Value() makes sure the operation is initialised,
 * picks the source by AmountType and combines the percentage with the fixed `value`. The source is
 * read afresh at each call, so the result can change between calls.
 */
#include "game/core/currencies/PriceOperations.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/math/Numeric.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/services/ServicesLocator.h"
#include "game/progression/playerupgrades/PlayerUpgradesHelper.h"

namespace lawn {

std::uint64_t PriceOperation::Value() {
    if (!isInitialized) Initialize();
    std::uint64_t x = 0;
    switch (AmountType) {
        case OperationAmountType::Value:
            return value;
        case OperationAmountType::PercentFromAllCurrentUpgradesPrice:
            // Here `value` is a lower bound: with value 50 and Percent 10, an X of 300 gives 50
            // and an X of 1000 gives 100.
            return TryGetUpgradesPriceAmount(x) ? std::max(value, PercentOf(x)) : value;
        case OperationAmountType::AddPercentFromAllCurrentUpgradesPrice:
            return TryGetUpgradesPriceAmount(x) ? value + PercentOf(x) : value;
        case OperationAmountType::PercentFromPlayersCurrencyAmount:
            return TryGetBalanceAmount(x) ? std::max(value, PercentOf(x)) : value;
        case OperationAmountType::AddPercentFromPlayersCurrencyAmount:
            return TryGetBalanceAmount(x) ? value + PercentOf(x) : value;
    }
    // Reached only when AmountType holds a number outside its enum, since each named kind returns
    // above.
    throw engine::ArgumentOutOfRangeError("AmountType", std::to_string(static_cast<std::int32_t>(AmountType)));
}

bool PriceOperation::IsPositive() const {
    return Operation == OperationType::Add || Operation == OperationType::Multiply;
}

void PriceOperation::Initialize() {
    if (isInitialized) return;
    // Set before the lookup, so the locator is asked once at most. If it yields no manager,
    // balance kinds throw on reading until Construct supplies one.
    isInitialized = true;
    // Only the service this amount type reads is fetched. The upgrades helper is no registered
    // service, so resolving the whole Construct would fail even for the kinds that never use it.
    ICurrencyManager* balances = nullptr;
    bool readsBalance = AmountType == OperationAmountType::PercentFromPlayersCurrencyAmount ||
                        AmountType == OperationAmountType::AddPercentFromPlayersCurrencyAmount;
    if (readsBalance) {
        if (ServicesLocator* locator = ServicesLocator::Instance()) balances = locator->GetService<ICurrencyManager>();
    }
    // The upgrade-price kinds get their helper only through Construct; Value() reports its absence.
    Construct(nullptr, balances);
}

void PriceOperation::Construct(PlayerUpgradesHelper* upgradesHelperService, ICurrencyManager* currencyManagerService) {
    // A hand-made injection counts as the operation's one injection.
    isInitialized = true;
    upgradesHelper = upgradesHelperService;
    currencyManager = currencyManagerService;
}

std::uint64_t PriceOperation::PercentOf(std::uint64_t x) const {
    // Percent is in whole percents: 12.5 of 999 is 124.875, which becomes 124.
    return engine::ToAmount(Percent * static_cast<double>(x) * 0.01);
}

bool PriceOperation::TryGetUpgradesPriceAmount(std::uint64_t& x) const {
    if (upgradesHelper == nullptr)
        throw engine::InvalidOperationError("PriceOperation: this amount type needs the player upgrades helper, which was not provided");
    const Price total = upgradesHelper->GetPriceNeededToBuyAllCurrentUpgrades();
    Currency* amount = nullptr;
    // The pointer refers into the local `total`, so the amount is copied out before that price is
    // destroyed.
    if (!total.TryGet(Id, amount) || amount == nullptr) return false;
    x = amount->Amount();
    return true;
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
