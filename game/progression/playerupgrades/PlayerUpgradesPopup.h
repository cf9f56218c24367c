#pragma once
// Lists every player upgrade, one row each in config order. The rows are built once, when the
// popup is created.
#include <vector>

#include "game/progression/UpgradeId.h"
#include "game/ui/popups/UIPopup.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace lawn {

class IConfigsProvider;
class IVibrationController;
class PlayerUpgradesConfig;
class PlayerUpgradesPopupItem;

class PlayerUpgradesPopup : public UIPopup {
public:
    static void DescribeType(engine::TypeBuilder<PlayerUpgradesPopup>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    const std::vector<PlayerUpgradesPopupItem*>& Items() const { return items; }
    // The first row of the id, or null.
    PlayerUpgradesPopupItem* GetItem(UpgradeId id) const;
    void HighlightAllItems();
    void DehighlightAllItems();
    void ActivateCloseButton();
    void DeactivateCloseButton();

    // Wired in the UI template.
    PlayerUpgradesPopupItem* itemTemplate = nullptr;
    engine::RectTransform* itemsContainer = nullptr;

protected:
    void Awake() override;
    void OnShow() override;

private:
    void Construct(IConfigsProvider* configsProvider, IVibrationController* vibrationController);
    void RebuildItems();

    IVibrationController* vibrationController = nullptr;
    PlayerUpgradesConfig* upgradesConfig = nullptr;
    std::vector<PlayerUpgradesPopupItem*> items;
};

}  // namespace lawn
