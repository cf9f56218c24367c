#pragma once
// The component on the main camera: the real camera renders whichever virtual camera its brain
// picks, and this offers the camera's rays and conversions to the game.
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"

#include "engine/render/Camera.h"

namespace engine {
class CameraBrain;
class OutlineEffect;
}  // namespace engine

namespace lawn {

class CameraAgent : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<CameraAgent>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // The camera component on this object, fetched when the agent wakes; null without one.
    engine::Camera* Camera() const { return camera.Get(); }
    // The scene's brain, else the one on this object.
    engine::CameraBrain* CameraBrain() const;

    engine::Ray GetScreenPointerRay(engine::Vector3 screenPoint) const;
    // Sets the brain's live camera's priority and returns true, when there is one.
    bool SetCurrentVirtualCameraPriority(int priority);
    // Ends the next blend as soon as the brain starts it, so the new camera is reached at once.
    void FinishBlendInstantly();
    // Switch the camera's outline effect.
    void EnableOutliner();
    void DisableOutliner();

    engine::Vector3 GetCenterPoint(float forwardOffset) const;
    engine::Vector3 GetScreenToWorldPoint(engine::Vector3 screenPoint) const;
    engine::Vector3 GetWorldToScreenPoint(engine::Vector3 worldPoint) const;
    engine::Ray GetScreenCenterRay() const;
    // The pointer ray against the ground plane through the origin; see GetPlanePoint.
    engine::Vector3 GetGroundPlanePoint(engine::Vector3 screenPoint) const;
    // The hit in front of the ray; a hit more than 1 unit behind the origin is mirrored to the
    // front; a parallel ray or a hit just behind gives the zero vector.
    engine::Vector3 GetPlanePoint(const engine::Plane& plane, engine::Vector3 screenPoint) const;

    // The camera's outline effect (scene data).
    engine::Ref<engine::OutlineEffect> outliner;
    // Set on the camera when the agent wakes; the outline effect reads the depth it renders.
    engine::DepthTextureMode depthTextureMode = engine::DepthTextureMode::None;

protected:
    void Awake() override;

private:
    engine::Camera& RequireCamera() const;
    engine::Routine WaitAndClearBlend();

    engine::Ref<engine::CameraBrain> cameraBrain;
    engine::RoutineHandle action;
    engine::Ref<engine::Camera> camera;
};

}  // namespace lawn
