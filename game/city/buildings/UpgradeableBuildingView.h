#pragma once
// The small world-space view above a building that holds its upgrade popup. Only what the
// building itself uses is here: the popup, and the view's object, which stays hidden while the
// building is locked. The view's display (its zoom scaling, the red mark) is built with the
// building popup.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class UpgradeableBuildingPopup;

class UpgradeableBuildingView : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<UpgradeableBuildingView>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    UpgradeableBuildingPopup* Popup() const { return popup.Get(); }
    void SetPopup(UpgradeableBuildingPopup* value) { popup = value; }

private:
    engine::Ref<UpgradeableBuildingPopup> popup;
};

}  // namespace lawn
