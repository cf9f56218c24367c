#include "game/city/buildings/UpgradeableBuildingView.h"

#include "engine/types/FieldVisitor.h"
#include "game/city/buildings/UpgradeableBuildingPopup.h"

namespace lawn {

void UpgradeableBuildingView::DescribeType(engine::TypeBuilder<UpgradeableBuildingView>& type) {
    type.Base<engine::Component>().Factory();
}

void UpgradeableBuildingView::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("Popup", popup); }

}  // namespace lawn
