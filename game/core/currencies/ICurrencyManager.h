#pragma once
// The balances service: owns the player's three Currency objects and writes every change back
// into the save record.
#include <cstdint>

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "game/core/currencies/Currency.h"
#include "game/core/currencies/CurrencyId.h"
#include "game/core/currencies/Price.h"
#include "game/core/currencies/PriceOperations.h"
#include "game/core/services/IService.h"
#include "game/progression/GlobalUpgradeId.h"

namespace lawn {

class ICurrencyManager : public IService {
public:
    virtual void Initialize() = 0;
    virtual Currency& GetCurrency(CurrencyId id) = 0;
    virtual bool TryGetCurrency(CurrencyId id, Currency*& currency) = 0;
    virtual Price GetBalance() = 0;
    // Raised with the currency and the change that its OnChanged carried.
    virtual engine::Event<CurrencyId, std::uint64_t>& OnCurrencyChanged() = 0;
    virtual bool CanBuy(const Price& price) = 0;
    virtual void ApplyOperations(PriceOperations& priceOperations) = 0;
    virtual void ApplyOperations(PriceOperations& priceOperations, engine::Vector3 fromWorldPosition) = 0;
    virtual void IncreaseBalance(const Currency& currency) = 0;
    virtual void IncreaseBalance(CurrencyId currencyId, std::uint64_t amount) = 0;
    virtual void IncreaseBalance(const Price& reward) = 0;
    virtual void IncreaseBalance(const Price& reward, engine::Vector3 particlesFromWorldPosition) = 0;
    virtual void ReduceBalance(const Price& price) = 0;
    virtual void ReduceBalance(const Currency& currency) = 0;
    virtual bool CanBuyGlobalUpgrade(GlobalUpgradeId upgradeId) = 0;
    virtual bool CanBuyAnyGlobalUpgrade() = 0;
};

}  // namespace lawn
