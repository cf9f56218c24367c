#pragma once
// A counter bound to one of the player's currencies: it shows the balance when enabled and
// counts to it on every change while enabled.
#include <cstdint>

#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/currencies/CurrencyId.h"
#include "game/core/services/IInjectable.h"
#include "game/ui/counters/CurrencyView.h"

namespace lawn {

class Currency;
class IConfigsProvider;
class ICurrencyManager;

class CurrencyViewMono : public CurrencyView, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<CurrencyViewMono>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    lawn::Currency* Currency() const { return currency; }
    bool IsInitialized() const { return currency != nullptr; }

    // Reads the balance itself; the change carried by the event is not used.
    void UpdateText(std::uint64_t amount);

    CurrencyId currencyId = CurrencyId::Bills;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetCurrency(lawn::Currency* value) { currency = value; }

private:
    void Construct(IConfigsProvider* configsProvider, ICurrencyManager* currencyManager);
    void Initialize();

    IConfigsProvider* configsProvider = nullptr;
    ICurrencyManager* currencyManager = nullptr;
    lawn::Currency* currency = nullptr;
    // A token: the currency may go before this view does (the end of a run).
    engine::Subscription currencyChanged;
};

}  // namespace lawn
