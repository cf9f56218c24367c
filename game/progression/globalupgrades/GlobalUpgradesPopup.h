#pragma once
// Lists the global upgrades that may be bought now, one row each, and buys one when its price
// button is tapped. The rows are rebuilt every time the popup opens (in config order, skipping
// bought and unavailable upgrades); a purchase removes its row and leaves the popup open.
#include <vector>

#include "engine/object/Ref.h"
#include "engine/types/AssetReference.h"
#include "game/progression/GlobalUpgradeId.h"
#include "game/ui/popups/UIPopup.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace lawn {

class GlobalUpgradeConfig;
class GlobalUpgradesConfig;
class GlobalUpgradesPopupItem;
class IConfigsProvider;
class IGlobalUpgradesManager;
class IPlayerProgressManager;
class IVibrationController;

class GlobalUpgradesPopup : public UIPopup {
public:
    static void DescribeType(engine::TypeBuilder<GlobalUpgradesPopup>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // The current rows in display order.
    const std::vector<GlobalUpgradesPopupItem*>& Items() const { return items; }
    // The first row of the id, or null; the tutorials point at it.
    GlobalUpgradesPopupItem* GetItem(GlobalUpgradeId id) const;
    // Takes the row out, destroys its object and shows the placeholder when no row is left.
    void RemoveItem(GlobalUpgradesPopupItem* item);
    void RemoveItem(const GlobalUpgradeConfig* config);
    void HighlightAllItems();
    void DehighlightAllItems();
    void ActivateCloseButton();
    void DeactivateCloseButton();

    // Wired in the UI template.
    GlobalUpgradesPopupItem* itemTemplate = nullptr;
    // Kept for the template; the rows never use it.
    engine::AssetReference emptyPlaceholderItemTemplate;
    engine::RectTransform* itemsContainer = nullptr;
    engine::Ref<engine::SceneObject> currentEmptyPlaceholderItem;

protected:
    void OnShow() override;
    void OnDestroy() override;

private:
    void Construct(IConfigsProvider* configsProvider, IVibrationController* vibrationController,
                   IPlayerProgressManager* playerProgressManager, IGlobalUpgradesManager* globalUpgradesManager);
    void RebuildItems();
    void DestroyAllRows();
    bool ShouldOffer(const GlobalUpgradeConfig& config) const;
    void UpdatePlaceholder();

    IVibrationController* vibrationController = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IGlobalUpgradesManager* globalUpgradesManager = nullptr;
    GlobalUpgradesConfig* upgradesConfig = nullptr;
    std::vector<GlobalUpgradesPopupItem*> items;
};

}  // namespace lawn
