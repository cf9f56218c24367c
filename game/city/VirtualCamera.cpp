#include "game/city/VirtualCamera.h"

#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/ICameraManager.h"
#include "game/core/services/Injection.h"

namespace lawn {

void VirtualCamera::DescribeType(engine::TypeBuilder<VirtualCamera>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &VirtualCamera::Construct);
}

void VirtualCamera::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Id", Id);
    visitor.Field("autoRegister", autoRegister);
    visitor.Field("priority", priority);
}

void VirtualCamera::Construct(ICameraManager* cameraManager) { this->cameraManager = cameraManager; }

// Virtual cameras come from templates, which are injected before they wake.
void VirtualCamera::Awake() {
    if (!autoRegister) return;
    if (!cameraManager)
        throw engine::InvalidOperationError("VirtualCamera on '" + sceneObject().name + "' woke before it was injected");
    cameraManager->AddVirtualCamera(this);
}

void VirtualCamera::SetTarget(engine::Transform* target) { followTarget = engine::Ref<engine::Transform>(target); }

}  // namespace lawn
