#pragma once
// A building's upgrade popup, as far as the building drives it: the upgrade button's click-up
// event (the building levels up on it), the button's interactable flag, and the calls by which
// the building hands itself over and asks for a refresh. What the popup shows (name, level,
// band progress, stars, income, reward, tier, price) and its show/hide animation are built with
// the building popup; until then the refreshes only keep the building they were given.
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class UpgradeableBuilding;

class UpgradeableBuildingPopup : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<UpgradeableBuildingPopup>& type);

    // A release over the upgrade button after a press on it.
    engine::Event<>& OnUpgradeButtonClickUp() { return onUpgradeButtonClickUp; }
    bool IsUpgradeButtonInteractable() const { return upgradeButtonInteractable; }
    void SetUpgradeButtonInteractable(bool interactable) { upgradeButtonInteractable = interactable; }

    void Initialize(UpgradeableBuilding* building);
    void UpdateData(bool animate);
    void UpdateIncome();
    // Hidden at once, without its animation.
    void HideNow();

    // The building handed over by Initialize.
    UpgradeableBuilding* Shown() const { return upgradeableBuilding; }

private:
    engine::Event<> onUpgradeButtonClickUp;
    bool upgradeButtonInteractable = false;
    UpgradeableBuilding* upgradeableBuilding = nullptr;
};

}  // namespace lawn
