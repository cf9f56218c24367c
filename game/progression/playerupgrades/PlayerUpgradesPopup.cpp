/*
 * Builds the popup's rows from the upgrades config and keeps pointers to them for lookup and
 * highlighting. Construct fetches the config and Awake builds the rows from it, so injection has
 * to come before Awake. A row is handed its config entry on creation, and GetItem later reads the
 * id back from that entry.
 */
#include "game/progression/playerupgrades/PlayerUpgradesPopup.h"

#include "engine/log/Log.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "game/core/assets/AssetsProvider.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/services/Injection.h"
#include "game/core/vibration/IVibrationController.h"
#include "game/progression/playerupgrades/PlayerUpgradesConfig.h"
#include "game/progression/playerupgrades/PlayerUpgradesPopupItem.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

void PlayerUpgradesPopup::DescribeType(engine::TypeBuilder<PlayerUpgradesPopup>& type) {
    type.Base<UIPopup>().Factory();
    DescribeConstruct(type, &PlayerUpgradesPopup::Construct);
}

void PlayerUpgradesPopup::VisitFields(engine::FieldVisitor& visitor) {
    UIPopup::VisitFields(visitor);
    visitor.Field("itemTemplate", itemTemplate);
    visitor.Field("itemsContainer", itemsContainer);
}

void PlayerUpgradesPopup::Construct(IConfigsProvider* configsProvider, IVibrationController* vibrationController) {
    this->vibrationController = vibrationController;
    upgradesConfig = configsProvider->GetConfig<PlayerUpgradesConfig>();
}

void PlayerUpgradesPopup::Awake() {
    UIPopup::Awake();
    RebuildItems();
}

void PlayerUpgradesPopup::OnShow() {
    UIPopup::OnShow();
    if (vibrationController) vibrationController->TriggerLightImpact();
}

void PlayerUpgradesPopup::RebuildItems() {
    if (itemsContainer) {
        // Counting down keeps the remaining indexes valid whether a destroyed child leaves the
        // container at once or later. The whole container is emptied, including children that were
        // not built here.
        for (std::size_t i = itemsContainer->ChildCount(); i > 0; --i)
            engine::Destroy(&itemsContainer->GetChild(i - 1)->sceneObject());
    }
    // The old pointers go before the config check, so the early return below leaves an empty list
    // and not pointers to destroyed rows.
    items.clear();
    if (upgradesConfig == nullptr) {
        engine::LogWarning("PlayerUpgradesPopup: created without its upgrades config; no rows are built");
        return;
    }
    for (auto& entry : upgradesConfig->Configs) {
        auto* item = AssetsProvider::Instantiate(itemTemplate, itemsContainer, InjectionMethod::SceneObjectHierarchy);
        // A failed copy drops that upgrade from the list, so a position in items need not match
        // the position in the config.
        if (!item) continue;
        // The row template may wait switched off; its copies are the visible rows.
        item->sceneObject().SetActive(true);
        item->Initialize(entry.second);
        items.push_back(item);
    }
}

PlayerUpgradesPopupItem* PlayerUpgradesPopup::GetItem(UpgradeId id) const {
    // The scan compares config ids and does not rely on positions, because the list may have gaps
    // compared with the config.
    for (PlayerUpgradesPopupItem* item : items)
        if (item->Config() && item->Config()->Id == id) return item;
    return nullptr;
}

void PlayerUpgradesPopup::HighlightAllItems() {
    for (PlayerUpgradesPopupItem* item : items) item->ShowHighlight();
}

void PlayerUpgradesPopup::DehighlightAllItems() {
    for (PlayerUpgradesPopupItem* item : items) item->HideHighlight();
}

void PlayerUpgradesPopup::ActivateCloseButton() {
    // The close button is optional, and without one this call does nothing.
    if (closeButton) closeButton->sceneObject().SetActive(true);
}

void PlayerUpgradesPopup::DeactivateCloseButton() {
    if (closeButton) closeButton->sceneObject().SetActive(false);
}

}  // namespace lawn
