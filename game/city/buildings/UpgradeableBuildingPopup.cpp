/*
 * Draws a building's upgrade state into the popup's labels, bars, icons and button. Initialize
 * stores the building and fills in what stays fixed, the title and tier icon; UpdateData redraws
 * what depends on the level and is called again after each level-up. The popup keeps no copy of
 * the level or price but reads them from the building each time. It knows nothing of the balance,
 * so the building has to correct the button's state after UpdateData.
 */
#include "game/city/buildings/UpgradeableBuildingPopup.h"

#include <string>

#include "engine/object/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/city/TiersConfig.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/buildings/UpgradeableBuilding.h"
#include "game/city/characters/CharactersConfig.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/CurrenciesConfig.h"
#include "game/core/services/Injection.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/layout/AdaptivePriceView.h"
#include "game/ui/results/CollectableProgressBar.h"
#include "game/ui/views/ProgressBar.h"

namespace lawn {

namespace {

// Also switches the object on, since HideIcon may have switched it off earlier.
void SetIcon(engine::Image* icon, engine::Sprite* sprite) {
    if (!icon) return;
    icon->SetSprite(sprite);
    icon->sceneObject().SetActive(true);
}

void HideIcon(engine::Image* icon) {
    if (icon) icon->sceneObject().SetActive(false);
}

}  // namespace

void UpgradeableBuildingPopup::DescribeType(engine::TypeBuilder<UpgradeableBuildingPopup>& type) {
    type.Base<CanvasGroupFader>().Factory();
    DescribeConstruct(type, &UpgradeableBuildingPopup::Construct);
}

void UpgradeableBuildingPopup::VisitFields(engine::FieldVisitor& visitor) {
    CanvasGroupFader::VisitFields(visitor);
    visitor.Required("popupRectTransform", popupRectTransform);
    visitor.Required("levelTextField", levelTextField);
    visitor.Required("titleTextField", titleTextField);
    visitor.Required("starsProgressBar", starsProgressBar);
    visitor.Required("levelsProgressBar", levelsProgressBar);
    visitor.Required("rewardIcon", rewardIcon);
    visitor.Required("incomePriceView", incomePriceView);
    visitor.Required("upgradeButton", upgradeButton);
    visitor.Required("tierIcon", tierIcon);
}

// Must run before Initialize, because the tier and reward icons are looked up through this
// provider.
void UpgradeableBuildingPopup::Construct(IConfigsProvider* configsProvider) { this->configsProvider = configsProvider; }

void UpgradeableBuildingPopup::Initialize(UpgradeableBuilding* building) {
    // Stored first, because ShowTierIcon and UpdateData below read it.
    upgradeableBuilding = building;
    const lawn::UpgradeableBuildingConfig* config = building->UpgradeableBuildingConfig();
    if (titleTextField) titleTextField->SetText(config ? config->BuildingName : std::string());
    // The star items are created before UpdateData sets how many of them are filled.
    if (starsProgressBar) starsProgressBar->CreateItems();
    ShowTierIcon();
    UpdateData(false);
}

void UpgradeableBuildingPopup::ShowTierIcon() {
    if (!tierIcon) return;
    // The tier belongs to CharactersFactory alone among the types used here, so another kind of
    // building gets no tier icon.
    auto* factory = dynamic_cast<CharactersFactory*>(upgradeableBuilding);
    if (!factory) {
        HideIcon(tierIcon);
        return;
    }
    const TierConfig& tier = configsProvider->GetConfig<TiersConfig>()->MowingTiers.Get(factory->Tier());
    SetIcon(tierIcon, tier.Icon.Get());
}

// Does nothing until Initialize has stored a building. With animate false the bar jumps to its
// value, as at start-up; with true it moves there, as after a level-up.
void UpgradeableBuildingPopup::UpdateData(bool animate) {
    if (!upgradeableBuilding) return;
    const lawn::UpgradeableBuildingConfig& config = *upgradeableBuilding->UpgradeableBuildingConfig();
    const int level = upgradeableBuilding->UpgradeableBuildingData()->UpgradeLevel;
    if (levelTextField) levelTextField->SetText(engine::Format("Level {0}", level));
    if (starsProgressBar) starsProgressBar->UpdateItems(config.GetFullyUpgradedGroupsCount(level));
    UpdateIncome();

    // Must return before the band lookup below: at the maximum no band ends above the level, and
    // GetUpgradeGroup would fall back to the first one. With bands ending at 5 and 10, level 10
    // would show the band up to 5.
    if (level >= config.GetMaxLevel()) {
        if (levelsProgressBar) {
            if (animate) levelsProgressBar->UpdateFillAnimated(1.0f);
            else levelsProgressBar->UpdateFillNow(1.0f);
            levelsProgressBar->SetText("FULL");
        }
        HideIcon(rewardIcon);
        if (upgradeButton && upgradeButton->IsInteractive()) upgradeButton->Deactivate();
        SetButtonLabel("MAX");
        return;
    }

    const UpgradeGroup& group = config.GetUpgradeGroup(level);
    const int from = config.GetFromLevel(group);
    const int to = group.ToLevel;
    // The fill is measured within the band, the text in absolute levels: from 5 to 10, level 7
    // fills (7 - 5) / (10 - 5) = 0.4 and reads "7 / 10".
    if (levelsProgressBar) {
        // Only a level below 1 (a damaged save) can meet a band without span; it reads as done.
        const float fill = to > from ? static_cast<float>(level - from) / static_cast<float>(to - from) : 1.0f;
        if (animate) levelsProgressBar->UpdateFillAnimated(fill);
        else levelsProgressBar->UpdateFillNow(fill);
        levelsProgressBar->SetText(engine::Format("{0} / {1}", level, to));
    }
    ShowRewardIcon(group);
    // Says just that a next level exists, not that it can be paid for;
    // UpgradeableBuilding::UpdateBuyButtonInteractivity decides that afterwards.
    if (upgradeButton && !upgradeButton->IsInteractive()) upgradeButton->Activate();
    // Evaluated at the current level, the same way as GetCurrentUpgradePrice, so the label matches
    // what LevelUp charges.
    SetButtonLabel(config.Price.Evaluate(level).ToSingleLineString());
}

void UpgradeableBuildingPopup::ShowRewardIcon(const UpgradeGroup& group) {
    // Hidden first, so that the early returns below cannot leave the icon of an earlier band on
    // show.
    HideIcon(rewardIcon);
    if (!rewardIcon || group.Rewards.empty()) return;
    // One icon stands for the whole band: the first reward, and for a price its first currency,
    // although LevelUp pays out all the band's rewards.
    const Reward& reward = group.Rewards.front();
    if (reward.Type == RewardType::Character) {
        SetIcon(rewardIcon, configsProvider->GetConfig<CharactersConfig>()->WorkerIcon.Get());
        return;
    }
    const auto& currencies = reward.Price.Currencies();
    if (currencies.empty()) return;
    const CurrencyConfig& currency = configsProvider->GetConfig<CurrenciesConfig>()->GetConfig(currencies.front()->Id());
    SetIcon(rewardIcon, currency.Icon.Get());
}

void UpgradeableBuildingPopup::SetButtonLabel(const std::string& text) {
    // A button without a text label is accepted and simply stays unlabelled.
    if (upgradeButton && upgradeButton->Text) upgradeButton->Text->SetText(text);
}

// Also called when the office's income multiplier changes, which may happen before the building
// has handed itself over.
void UpgradeableBuildingPopup::UpdateIncome() {
    if (upgradeableBuilding && incomePriceView) incomePriceView->Fill(upgradeableBuilding->CurrentIncome());
}

}  // namespace lawn
