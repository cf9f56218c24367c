/*
 * Lets a test expect, count or answer calls made to the currency manager. Overloads share one
 * name, so an expectation must make clear which one it means, for example by giving a typed
 * matcher for a Price or a Currency.
 */
#pragma once
// A GoogleMock of the balances service, for code that only talks to its interface.
#include <gmock/gmock.h>

#include <cstdint>

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "game/core/currencies/ICurrencyManager.h"

namespace lawn::test {

class MockCurrencyManager : public ICurrencyManager {
public:
    MOCK_METHOD(void, Initialize, (), (override));
    // GoogleMock has no built-in default for a returned reference, so a test that reaches this
    // call needs an action such as ReturnRef.
    MOCK_METHOD(Currency&, GetCurrency, (CurrencyId), (override));
    MOCK_METHOD(bool, TryGetCurrency, (CurrencyId, Currency*&), (override));
    MOCK_METHOD(Price, GetBalance, (), (override));
    // The return type contains a comma and needs its own parentheses, or the macro would split it
    // into two arguments.
    MOCK_METHOD((engine::Event<CurrencyId, std::uint64_t>&), OnCurrencyChanged, (), (override));
    MOCK_METHOD(bool, CanBuy, (const Price&), (override));
    MOCK_METHOD(void, ApplyOperations, (PriceOperations&), (override));
    MOCK_METHOD(void, ApplyOperations, (PriceOperations&, engine::Vector3), (override));
    MOCK_METHOD(void, IncreaseBalance, (const Currency&), (override));
    MOCK_METHOD(void, IncreaseBalance, (CurrencyId, std::uint64_t), (override));
    MOCK_METHOD(void, IncreaseBalance, (const Price&), (override));
    MOCK_METHOD(void, IncreaseBalance, (const Price&, engine::Vector3), (override));
    MOCK_METHOD(void, ReduceBalance, (const Price&), (override));
    MOCK_METHOD(void, ReduceBalance, (const Currency&), (override));
    MOCK_METHOD(bool, CanBuyGlobalUpgrade, (GlobalUpgradeId), (override));
    MOCK_METHOD(bool, CanBuyAnyGlobalUpgrade, (), (override));
};

}  // namespace lawn::test
