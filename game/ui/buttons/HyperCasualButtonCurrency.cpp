/*
 * Keeps a button's lock and price colour in step with one currency. SetPrice stores the price,
 * evaluates it at once and subscribes to the currency, whose changes then run UpdateInteractivity
 * again. A forced deactivation suspends that evaluation until it is removed.
 */
#include "game/ui/buttons/HyperCasualButtonCurrency.h"

#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "game/core/currencies/Currency.h"
#include "game/core/utils/TextExtensions.h"

namespace lawn {

namespace {
constexpr engine::Color kUnaffordableTextColor{1.0f, 0.2f, 0.2f, 1.0f};
}  // namespace

void HyperCasualButtonCurrency::DescribeType(engine::TypeBuilder<HyperCasualButtonCurrency>& type) {
    type.Base<HyperCasualButton>().Factory();
}

void HyperCasualButtonCurrency::VisitFields(engine::FieldVisitor& visitor) {
    HyperCasualButton::VisitFields(visitor);
    visitor.Field("priceTextField", priceTextField);
}

void HyperCasualButtonCurrency::Initialize(Currency* currency, std::uint64_t price) {
    this->currency = currency;
    SetPrice(price);
}

void HyperCasualButtonCurrency::SetPrice(std::uint64_t price) {
    currentPrice = price;
    if (priceTextField) priceTextField->SetText(TextExtensions::GetNumberWithAbbreviation(price));
    UpdateInteractivity();
    // The old subscription is dropped first, so repeated calls never leave two, and a currency
    // swapped in by SetCurrency replaces the previous one here.
    currencyChanged.Reset();
    if (currency) currencyChanged = currency->OnChanged.Subscribe([this](std::uint64_t) { UpdateInteractivity(); });
}

void HyperCasualButtonCurrency::SetCurrency(Currency* currency) { this->currency = currency; }

void HyperCasualButtonCurrency::ApplyCurrentPrice() {
    if (currency) currency->Reduce(currentPrice);
}

// An amount equal to the price is enough: at a price of 100, 99 locks the button and 100 unlocks
// it. OnBecameActive is raised on every affordable evaluation, even if the button was already
// usable.
void HyperCasualButtonCurrency::UpdateInteractivity() {
    if (currentPrice == 0 || isDeactivatedForced || !currency) return;
    if (!CanBeBought()) {
        if (priceTextField) priceTextField->SetColor(kUnaffordableTextColor);
        Deactivate();
        return;
    }
    Activate();
    if (priceTextField) priceTextField->SetColor(engine::Color::White());
    OnBecameActive.Invoke();
}

void HyperCasualButtonCurrency::DeactivateForced() {
    // Set before locking, so that a later currency change can't unlock the button.
    isDeactivatedForced = true;
    Deactivate();
}

void HyperCasualButtonCurrency::RemoveForcedDeactivation() {
    isDeactivatedForced = false;
    UpdateInteractivity();
}

bool HyperCasualButtonCurrency::CanBeBought() const { return currency && currency->Amount() >= currentPrice; }

// Differs from CanBeBought without a currency: the button can't be bought then, but holding it
// still repeats.
bool HyperCasualButtonCurrency::CanHoldToClick() const { return !currency || currency->Amount() >= currentPrice; }

void HyperCasualButtonCurrency::OnDestroy() {
    HyperCasualButton::OnDestroy();
    // The subscribed callback captures this, so it must not outlive the button.
    currencyChanged.Reset();
}

}  // namespace lawn
