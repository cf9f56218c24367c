#include "game/city/buildings/UpgradeableBuildingPopup.h"

#include "engine/object/SceneObject.h"

namespace lawn {

void UpgradeableBuildingPopup::DescribeType(engine::TypeBuilder<UpgradeableBuildingPopup>& type) {
    type.Base<engine::Component>().Factory();
}

void UpgradeableBuildingPopup::Initialize(UpgradeableBuilding* building) {
    upgradeableBuilding = building;
    UpdateData(false);
}

void UpgradeableBuildingPopup::UpdateData(bool) { UpdateIncome(); }

void UpgradeableBuildingPopup::UpdateIncome() {}

void UpgradeableBuildingPopup::HideNow() { sceneObject().SetActive(false); }

}  // namespace lawn
