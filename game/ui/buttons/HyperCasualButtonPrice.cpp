/*
 * Locks or unlocks a button by comparing a price with the player's balance. UpdateInteractivity
 * makes that decision, and a new price, a balance change, enabling and the end of a forced lock
 * all lead to it. The balance subscription is taken in OnEnable and dropped in OnDisable and
 * OnDestroy, so a disabled button does not react to changes.
 */
#include "game/ui/buttons/HyperCasualButtonPrice.h"

#include "engine/types/FieldVisitor.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/services/Injection.h"
#include "game/ui/layout/AdaptivePriceView.h"

namespace lawn {

namespace {
constexpr engine::Color kUnaffordableTextColor{1.0f, 0.4f, 0.4f, 1.0f};
}  // namespace

void HyperCasualButtonPrice::DescribeType(engine::TypeBuilder<HyperCasualButtonPrice>& type) {
    type.Base<HyperCasualButton>().Factory();
    DescribeConstruct(type, &HyperCasualButtonPrice::Construct);
}

void HyperCasualButtonPrice::VisitFields(engine::FieldVisitor& visitor) {
    HyperCasualButton::VisitFields(visitor);
    visitor.Required("priceView", priceView);
}

void HyperCasualButtonPrice::Construct(ICurrencyManager* currencyManager) {
    this->currencyManager = currencyManager;
    // Services arrive after the template is enabled; follow the balance from now on.
    if (isActiveAndEnabled() && !currencyChanged.Active()) OnEnable();
}

void HyperCasualButtonPrice::SetPrice(const Price& price) {
    // Stored first, because UpdateInteractivity reads it.
    currentPrice = price;
    if (priceView) priceView->FillNoIcon(price);
    UpdateInteractivity();
}

void HyperCasualButtonPrice::SetText(const std::string& text) {
    if (priceView) priceView->Fill(std::vector<std::string>{text});
}

void HyperCasualButtonPrice::SubtractCurrentPrice() {
    // Does not ask CanBeBought; that test is left to the caller. Without a manager or a price
    // nothing is charged.
    if (currencyManager && currentPrice) currencyManager->ReduceBalance(*currentPrice);
}

void HyperCasualButtonPrice::UpdateInteractivity() {
    // This return keeps a balance change from unlocking a forced button. A button without a price
    // keeps its present state too.
    if (!IsPriceSet() || isDeactivatedForced) return;
    if (!CanBeBought()) {
        if (priceView) priceView->SetTextColor(kUnaffordableTextColor);
        Deactivate();
        return;
    }
    Activate();
    if (priceView) priceView->SetTextColor(engine::Color::White());
    // Raised last, so listeners find the button already unlocked and its price white.
    OnBecameActive.Invoke();
}

void HyperCasualButtonPrice::DeactivateForced() {
    isDeactivatedForced = true;
    Deactivate();
}

void HyperCasualButtonPrice::RemoveForcedDeactivation() {
    // Has to be cleared before the update, which returns early while it is set.
    isDeactivatedForced = false;
    UpdateInteractivity();
}

bool HyperCasualButtonPrice::CanBeBought() const {
    // An exact match is enough: a balance of 50 pays a price of 50, while 49 does not.
    return currencyManager && currentPrice && currencyManager->GetBalance() >= *currentPrice;
}

void HyperCasualButtonPrice::OnEnable() {
    HyperCasualButton::OnEnable();
    // Without the manager there is nothing to follow yet; Construct calls this method again once
    // it arrives.
    if (!currencyManager) return;
    currencyChanged = currencyManager->OnCurrencyChanged().Subscribe([this](CurrencyId, std::uint64_t) {
        UpdateInteractivity();
    });
    // Catches up with changes made while no subscription was held.
    UpdateInteractivity();
}

void HyperCasualButtonPrice::OnDisable() {
    HyperCasualButton::OnDisable();
    currencyChanged.Reset();
}

void HyperCasualButtonPrice::OnDestroy() {
    HyperCasualButton::OnDestroy();
    currencyChanged.Reset();
}

// CanBeBought is false without a price, so an unpriced button skips the press and release
// animations as well.
bool HyperCasualButtonPrice::GivesFeedback() const { return !isDeactivatedForced && CanBeBought(); }

void HyperCasualButtonPrice::Down() {
    if (GivesFeedback()) HyperCasualButton::Down();
}

void HyperCasualButtonPrice::Up() {
    if (GivesFeedback()) HyperCasualButton::Up();
}

void HyperCasualButtonPrice::FailedUp() {
    if (GivesFeedback()) HyperCasualButton::FailedUp();
}

}  // namespace lawn
