#pragma once
// The in-game heads-up display window and the element references other code reads.
#include "engine/types/TypeRegistry.h"
#include "game/core/currencies/CurrencyId.h"
#include "game/ui/UIWindow.h"

namespace lawn {

class CurrencyView;
class CurrencyViewMono;
class ExperienceProgressBar;
class HyperCasualButton;
class HyperCasualButtonCoolingTimer;
class MissionsView;

class HUD : public UIWindow {
public:
    static void DescribeType(engine::TypeBuilder<HUD>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Bills, Gems or Experience (the experience bar); any other id is ArgumentOutOfRangeError.
    CurrencyView* GetCurrencyView(CurrencyId currencyId) const;

    // The currency row, experience bar and the two shop buttons; missions and speed-up stay.
    void ShowAllElements();
    void HideAllElementsExceptMissions();
    void ShowUpgradesButton();

    // Wired in the UI template. Named as the elements themselves, hence the qualified types.
    CurrencyViewMono* CurrencyViewBills = nullptr;
    CurrencyViewMono* CurrencyViewGems = nullptr;
    lawn::ExperienceProgressBar* ExperienceProgressBar = nullptr;
    HyperCasualButton* PlayerUpgradesButton = nullptr;
    HyperCasualButton* ShopButton = nullptr;
    lawn::MissionsView* MissionsView = nullptr;
    HyperCasualButtonCoolingTimer* SpeedUpButton = nullptr;

private:
    void SetElementsActive(bool value);
};

}  // namespace lawn
