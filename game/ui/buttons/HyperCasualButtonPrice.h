#pragma once
// A standard button with a price: it locks itself (red price) while the balance cannot pay it and
// follows every balance change while enabled. Callers set the price when their item refreshes and
// charge it with SubtractCurrentPrice on OnClickUp.
#include <optional>
#include <string>

#include "game/core/currencies/Price.h"
#include "game/core/services/IInjectable.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

class AdaptivePriceView;
class ICurrencyManager;

class HyperCasualButtonPrice : public HyperCasualButton, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<HyperCasualButtonPrice>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void SetPrice(const Price& price);
    // Shows the text in place of the price; the price stays as it was.
    void SetText(const std::string& text);
    void SubtractCurrentPrice();

    virtual void UpdateInteractivity();
    virtual void RemoveForcedDeactivation();
    // Locked whatever the balance until RemoveForcedDeactivation.
    virtual void DeactivateForced();

    // A currency the balance lacks counts as 0.
    bool CanBeBought() const;
    bool IsPriceSet() const { return CurrentPrice().has_value(); }
    const std::optional<Price>& CurrentPrice() const { return currentPrice; }
    bool IsDeactivatedForced() const { return isDeactivatedForced; }

    // Raised on every update that finds the price affordable, not only on a change.
    engine::Event<> OnBecameActive;

    AdaptivePriceView* priceView = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Down() override;
    void Up() override;
    void FailedUp() override;

private:
    void Construct(ICurrencyManager* currencyManager);
    bool GivesFeedback() const;

    ICurrencyManager* currencyManager = nullptr;
    std::optional<Price> currentPrice;
    bool isDeactivatedForced = false;
    engine::Subscription currencyChanged;
};

}  // namespace lawn
