/*
 * Builds and maintains the popup's list of purchasable upgrades. Construct stores the services and
 * the upgrade list, and each OnShow then rebuilds the rows from that list, the save data and the
 * upgrades manager. The items vector mirrors the live rows; whatever changes it must also refresh
 * the placeholder, as RebuildItems and RemoveItem do. Rows call back into RemoveItem when they are
 * bought.
 */
#include "game/progression/globalupgrades/GlobalUpgradesPopup.h"

#include <algorithm>

#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "game/core/assets/AssetsProvider.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/Injection.h"
#include "game/core/vibration/IVibrationController.h"
#include "game/progression/IGlobalUpgradesManager.h"
#include "game/progression/globalupgrades/GlobalUpgradeConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradesConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopupItem.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

void GlobalUpgradesPopup::DescribeType(engine::TypeBuilder<GlobalUpgradesPopup>& type) {
    type.Base<UIPopup>().Factory();
    DescribeConstruct(type, &GlobalUpgradesPopup::Construct);
}

void GlobalUpgradesPopup::VisitFields(engine::FieldVisitor& visitor) {
    UIPopup::VisitFields(visitor);
    visitor.Required("itemTemplate", itemTemplate);
    visitor.Field("emptyPlaceholderItemTemplate", emptyPlaceholderItemTemplate);
    visitor.Required("itemsContainer", itemsContainer);
    visitor.Required("currentEmptyPlaceholderItem", currentEmptyPlaceholderItem);
}

void GlobalUpgradesPopup::Construct(IConfigsProvider* configsProvider, IVibrationController* vibrationController,
                                    IPlayerProgressManager* playerProgressManager,
                                    IGlobalUpgradesManager* globalUpgradesManager) {
    this->vibrationController = vibrationController;
    this->playerProgressManager = playerProgressManager;
    this->globalUpgradesManager = globalUpgradesManager;
    upgradesConfig = configsProvider->GetConfig<GlobalUpgradesConfig>();
}

void GlobalUpgradesPopup::OnShow() {
    UIPopup::OnShow();
    vibrationController->TriggerLightImpact();
    RebuildItems();
}

void GlobalUpgradesPopup::OnDestroy() { UIPopup::OnDestroy(); }

void GlobalUpgradesPopup::RebuildItems() {
    // Clearing first keeps a reopened popup from showing the rows of the previous opening again.
    DestroyAllRows();
    for (GlobalUpgradeConfig* config : upgradesConfig->Configs) {
        if (!config || !ShouldOffer(*config)) continue;
        auto* item = AssetsProvider::Instantiate(itemTemplate, itemsContainer, InjectionMethod::SceneObjectHierarchy);
        if (!item) continue;
        // The row template waits switched off inside the popup; its copies are the visible rows.
        item->sceneObject().SetActive(true);
        // Initialize comes after SetActive and before the row joins the list, so GetItem finds
        // only rows that already have their config.
        item->Initialize(this, config);
        items.push_back(item);
    }
    UpdatePlaceholder();
}

void GlobalUpgradesPopup::DestroyAllRows() {
    if (itemsContainer) {
        // Empties the whole container, not just the rows in items, so click effects that bought
        // rows left there go too. Counting down (2, 1, 0 for three children) keeps the index valid
        // even if a destroyed child leaves the list at once.
        for (std::size_t i = itemsContainer->ChildCount(); i > 0; --i)
            engine::Destroy(&itemsContainer->GetChild(i - 1)->sceneObject());
    }
    items.clear();
}

bool GlobalUpgradesPopup::ShouldOffer(const GlobalUpgradeConfig& config) const {
    // An upgrade without a save entry counts as not bought, so only the manager's availability
    // test decides on it.
    const auto* data = playerProgressManager->PlayerProgress()->GlobalUpgrades->GetUpgradeData(config.Id);
    if (data && data->IsBought) return false;
    return globalUpgradesManager->IsUpgradeAvailable(&config);
}

void GlobalUpgradesPopup::UpdatePlaceholder() {
    if (auto* placeholder = currentEmptyPlaceholderItem.Get()) placeholder->SetActive(items.empty());
}

GlobalUpgradesPopupItem* GlobalUpgradesPopup::GetItem(GlobalUpgradeId id) const {
    for (GlobalUpgradesPopupItem* item : items)
        if (item->Config() && item->Config()->Id == id) return item;
    return nullptr;
}

// The pointer leaves the list before its object is destroyed, so items never keeps a removed row.
// A row that is not listed is still destroyed, and null only refreshes the placeholder.
void GlobalUpgradesPopup::RemoveItem(GlobalUpgradesPopupItem* item) {
    auto found = std::find(items.begin(), items.end(), item);
    if (found != items.end()) items.erase(found);
    if (item) engine::Destroy(&item->sceneObject());
    UpdatePlaceholder();
}

// Matches by id rather than by config pointer, and removes just the first such row; a null config
// or an id without a row changes nothing.
void GlobalUpgradesPopup::RemoveItem(const GlobalUpgradeConfig* config) {
    if (!config) return;
    if (GlobalUpgradesPopupItem* item = GetItem(config->Id)) RemoveItem(item);
}

void GlobalUpgradesPopup::HighlightAllItems() {
    for (GlobalUpgradesPopupItem* item : items) item->Highlight();
}

void GlobalUpgradesPopup::DehighlightAllItems() {
    for (GlobalUpgradesPopupItem* item : items) item->Dehighlight();
}

void GlobalUpgradesPopup::ActivateCloseButton() {
    if (closeButton) closeButton->sceneObject().SetActive(true);
}

void GlobalUpgradesPopup::DeactivateCloseButton() {
    if (closeButton) closeButton->sceneObject().SetActive(false);
}

}  // namespace lawn
