#pragma once
// A list of changes to apply to amounts (the rewards and costs of the choices system). An
// operation's amount is either fixed or a percentage of something the player has. The service
// that its amount type reads is fetched from the services locator on the first read of Value()
// (or by Initialize), unless Construct handed the services in before.
#include <cstdint>
#include <vector>

#include "engine/text/EnumNames.h"
#include "game/core/currencies/CurrencyId.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class ICurrencyManager;
class PlayerUpgradesHelper;

class PriceOperations {
public:
    class PriceOperation : public IInjectable {
    public:
        enum class OperationType : std::int32_t {
            Add = 0,
            Subtract = 1,
            Multiply = 2,
            Divide = 3,
        };
        ENGINE_ENUM_NAMES_IN_CLASS(OperationType, Add, Subtract, Multiply, Divide)

        enum class OperationAmountType : std::int32_t {
            Value = 0,
            PercentFromAllCurrentUpgradesPrice = 1,
            AddPercentFromAllCurrentUpgradesPrice = 2,
            PercentFromPlayersCurrencyAmount = 3,
            AddPercentFromPlayersCurrencyAmount = 4,
        };
        ENGINE_ENUM_NAMES_IN_CLASS(OperationAmountType, Value, PercentFromAllCurrentUpgradesPrice,
                                   AddPercentFromAllCurrentUpgradesPrice, PercentFromPlayersCurrencyAmount,
                                   AddPercentFromPlayersCurrencyAmount)

        CurrencyId Id = CurrencyId::Bills;
        OperationAmountType AmountType = OperationAmountType::Value;
        std::uint64_t value = 0;
        double Percent = 0.0;
        OperationType Operation = OperationType::Add;

        // The amount of the operation. The first read initialises the operation. The percent kinds
        // take P = (Percent * X) * 0.01, truncated, where X is the player's balance of Id or the
        // amount of Id in the price of all current upgrades; without such an amount the result is
        // `value`. The plain percent kinds give max(value, P), the Add kinds value + P (wrapping).
        std::uint64_t Value();
        bool IsPositive() const;
        void Initialize();
        void Construct(PlayerUpgradesHelper* upgradesHelper, ICurrencyManager* currencyManager);

    private:
        std::uint64_t PercentOf(std::uint64_t x) const;
        bool TryGetUpgradesPriceAmount(std::uint64_t& x) const;
        bool TryGetBalanceAmount(std::uint64_t& x) const;

        bool isInitialized = false;
        PlayerUpgradesHelper* upgradesHelper = nullptr;
        ICurrencyManager* currencyManager = nullptr;
    };

    std::vector<PriceOperation> Operations;
};

using PriceOperation = PriceOperations::PriceOperation;

}  // namespace lawn
