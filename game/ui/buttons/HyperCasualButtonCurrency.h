#pragma once
// A standard button priced in one currency: it locks itself (red price) while the currency's
// amount is below the price and follows every change of that currency. A price of 0 leaves its
// interactivity alone.
#include <cstdint>

#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

class Currency;

class HyperCasualButtonCurrency : public HyperCasualButton {
public:
    static void DescribeType(engine::TypeBuilder<HyperCasualButtonCurrency>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void Initialize(Currency* currency, std::uint64_t price);
    void SetPrice(std::uint64_t price);
    // Stores the currency only; the next SetPrice follows it.
    void SetCurrency(Currency* currency);
    // Reduces the currency by the price, clamped at 0.
    void ApplyCurrentPrice();

    virtual void UpdateInteractivity();
    virtual void RemoveForcedDeactivation();
    virtual void DeactivateForced();

    bool CanBeBought() const;
    std::uint64_t CurrentPrice() const { return currentPrice; }
    bool IsDeactivatedForced() const { return isDeactivatedForced; }

    engine::Event<> OnBecameActive;

    engine::Label* priceTextField = nullptr;

protected:
    void OnDestroy() override;
    bool CanHoldToClick() const override;

private:
    // The currency is not an engine object: the button relies on its owner keeping it alive
    // while set, as the player's balances are for the whole run.
    Currency* currency = nullptr;
    std::uint64_t currentPrice = 0;
    bool isDeactivatedForced = false;
    engine::Subscription currencyChanged;
};

}  // namespace lawn
