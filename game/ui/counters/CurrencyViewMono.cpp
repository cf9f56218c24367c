/*
 * Binds the counter to the currency chosen by currencyId. Construct stores the services, Awake
 * uses them to find the currency and its icon, and OnEnable subscribes and shows the balance; from
 * then on each change goes through UpdateText until OnDisable. Construct must therefore run before
 * Awake.
 */
#include "game/ui/counters/CurrencyViewMono.h"

#include "engine/types/FieldVisitor.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/CurrenciesConfig.h"
#include "game/core/currencies/Currency.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/services/Injection.h"

namespace lawn {

void CurrencyViewMono::DescribeType(engine::TypeBuilder<CurrencyViewMono>& type) {
    type.Base<CurrencyView>().Factory();
    DescribeConstruct(type, &CurrencyViewMono::Construct);
}

void CurrencyViewMono::VisitFields(engine::FieldVisitor& visitor) {
    CurrencyView::VisitFields(visitor);
    visitor.Field("currencyId", currencyId);
}

void CurrencyViewMono::Construct(IConfigsProvider* configsProvider, ICurrencyManager* currencyManager) {
    this->configsProvider = configsProvider;
    this->currencyManager = currencyManager;
}

void CurrencyViewMono::Awake() { Initialize(); }

void CurrencyViewMono::Initialize() {
    SetCurrency(&currencyManager->GetCurrency(currencyId));
    SetIcon(configsProvider->GetConfig<CurrenciesConfig>()->GetConfig(currencyId).Icon.Get());
}

void CurrencyViewMono::OnEnable() {
    // A view whose Awake failed has no currency to follow.
    if (!IsInitialized()) return;
    currencyChanged = Currency()->OnChanged.Subscribe([this](std::uint64_t change) { UpdateText(change); });
    // Set without a count, which also catches up on changes made while the view was disabled.
    SetText(Currency()->Amount());
}

void CurrencyViewMono::OnDisable() {
    currencyChanged.Reset();
}

void CurrencyViewMono::UpdateText(std::uint64_t) {
    const std::uint64_t amount = Currency()->Amount();
    // Only a label that can be seen is worth counting; otherwise the balance is written directly.
    if (IsLabelLive())
        SetText(amount, AnimationTime(), nullptr);
    else
        SetText(amount);
}

}  // namespace lawn
