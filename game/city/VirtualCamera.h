#pragma once
// One virtual camera of the rig; registers itself by Id with the camera manager when created.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/VirtualCameraId.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class Transform;
}

namespace lawn {

class ICameraManager;

class VirtualCamera : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<VirtualCamera>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    VirtualCameraId Id = VirtualCameraId::Player;

    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    // The transform the camera follows, or none.
    engine::Transform* FollowTarget() const { return followTarget.Get(); }
    void SetTarget(engine::Transform* target);

protected:
    void Awake() override;

private:
    void Construct(ICameraManager* cameraManager);

    bool autoRegister = true;
    int priority = 0;
    engine::Ref<engine::Transform> followTarget;
    ICameraManager* cameraManager = nullptr;
};

}  // namespace lawn
