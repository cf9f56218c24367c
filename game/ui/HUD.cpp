/*
 * Maps a currency id to the view that displays it, and switches the HUD's elements on and off as a
 * group. Showing and hiding share SetElementsActive, which toggles scene objects and leaves the
 * window's open state alone.
 */
#include "game/ui/HUD.h"

#include "engine/core/Errors.h"
#include "engine/text/EnumNames.h"
#include "engine/types/FieldVisitor.h"
#include "game/progression/missions/MissionsView.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/buttons/HyperCasualButtonCoolingTimer.h"
#include "game/ui/counters/CurrencyViewMono.h"
#include "game/ui/hud/ExperienceProgressBar.h"

namespace lawn {

namespace {
// Skips a null element, so one missing reference doesn't keep the remaining ones from being
// switched.
void SetActive(engine::Component* element, bool value) {
    if (element) element->sceneObject().SetActive(value);
}
}  // namespace

void HUD::DescribeType(engine::TypeBuilder<HUD>& type) { type.Base<UIWindow>().Factory(); }

void HUD::VisitFields(engine::FieldVisitor& visitor) {
    UIWindow::VisitFields(visitor);
    visitor.Required("CurrencyViewBills", CurrencyViewBills);
    visitor.Required("CurrencyViewGems", CurrencyViewGems);
    visitor.Required("ExperienceProgressBar", ExperienceProgressBar);
    visitor.Required("PlayerUpgradesButton", PlayerUpgradesButton);
    visitor.Required("ShopButton", ShopButton);
    visitor.Required("MissionsView", MissionsView);
    visitor.Required("SpeedUpButton", SpeedUpButton);
}

CurrencyView* HUD::GetCurrencyView(CurrencyId currencyId) const {
    switch (currencyId) {
        case CurrencyId::Bills:
            return CurrencyViewBills;
        case CurrencyId::Gems:
            return CurrencyViewGems;
        case CurrencyId::Experience:
            return ExperienceProgressBar;
    }
    // Reached only by an id that matches no case, since each case returns; callers therefore never
    // get null for an unknown id.
    throw engine::ArgumentOutOfRangeError("currencyId", engine::ToString(currencyId));
}

void HUD::ShowAllElements() { SetElementsActive(true); }
void HUD::HideAllElementsExceptMissions() { SetElementsActive(false); }

// Turns on this one button and nothing else, so it can reappear while the rest stays hidden after
// HideAllElementsExceptMissions.
void HUD::ShowUpgradesButton() { SetActive(PlayerUpgradesButton, true); }

void HUD::SetElementsActive(bool value) {
    // Switches the parent of the bills view, and with it whatever else hangs there. The gems view
    // gets no call of its own, so it follows only when it sits under that same parent.
    if (CurrencyViewBills && CurrencyViewBills->sceneObject().parent())
        CurrencyViewBills->sceneObject().parent()->SetActive(value);
    SetActive(ExperienceProgressBar, value);
    SetActive(PlayerUpgradesButton, value);
    SetActive(ShopButton, value);
}

}  // namespace lawn
