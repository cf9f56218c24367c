/*
 * Resizes the view on each update from the height of the player camera's follow offset. The camera
 * is looked up anew each time, so nothing needs telling when the zoom changes, but injection must
 * have happened before the first update.
 */
#include "game/city/buildings/UpgradeableBuildingView.h"

#include "engine/core/Errors.h"
#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"
#include "engine/vcam/VirtualCamera.h"
#include "game/city/ICameraManager.h"
#include "game/city/VirtualCamera.h"
#include "game/city/buildings/UpgradeableBuildingPopup.h"
#include "game/core/services/Injection.h"

namespace lawn {

void UpgradeableBuildingView::DescribeType(engine::TypeBuilder<UpgradeableBuildingView>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &UpgradeableBuildingView::Construct);
}

void UpgradeableBuildingView::VisitFields(engine::FieldVisitor& visitor) { visitor.Required("Popup", popup); }

void UpgradeableBuildingView::Construct(ICameraManager* cameraManager) { this->cameraManager = cameraManager; }

void UpgradeableBuildingView::Update() { UpdateScale(); }

// A height of 100 is the scale the view is laid out for.
void UpgradeableBuildingView::UpdateScale() {
    if (!cameraManager) throw engine::InvalidOperationError("UpgradeableBuildingView updated before it was injected");
    engine::VirtualCamera* follow = cameraManager->GetVirtualCamera(VirtualCameraId::Player)->Follow();
    // A camera without a follow component gives no height to scale by, so this throws instead of
    // keeping an old scale.
    if (!follow) throw engine::InvalidOperationError("The Player virtual camera has no follow offset");
    // A height of 150 gives 1.5 and a height of 50 gives 0.5.
    const float scale = follow->FollowOffset.y * 0.01f;
    transform().SetLocalScale(engine::Vector3(scale, scale, scale));
}

}  // namespace lawn
