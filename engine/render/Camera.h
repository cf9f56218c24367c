#pragma once
// A camera: where it looks from (its object's position and rotation; scale plays no part), its
// projection, and the conversions between world, viewport and screen.
//
// Spaces: viewport (0, 0) is the bottom-left and (1, 1) the top-right of the camera's rect; screen
// points are pixels of the target (the target texture, else the Screen), y up; the z of a
// viewport or screen point is the distance in world units in front of the camera along its
// forward axis. The camera looks along its object's +z.
//
// Camera::main() is the first enabled camera (in the order they were enabled) whose
// isMainCamera is set; null when there is none.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class RenderTexture;

// What the camera renders besides colour, for effects that read it; flags, numbered as data
// files expect them.
enum class DepthTextureMode : std::int32_t { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

class Camera : public Component {
public:
    ~Camera() override;

    static Camera* main();
    // Enabled cameras, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    bool isMainCamera = false;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // of the target, as fractions
    float depth = 0.0f;                 // cameras draw in increasing depth
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    int cullingMask = -1;  // bit n: draws layer n
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    bool RendersDepth() const {
        return (static_cast<std::int32_t>(depthTextureMode) & static_cast<std::int32_t>(DepthTextureMode::Depth)) != 0;
    }

    RenderTexture* targetTexture() const { return targetTexture_.Get(); }
    void SetTargetTexture(RenderTexture* texture);

    // The camera's part of its target in pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of pixelRect (1 when it has no height).
    float aspect() const;

    // GL clip convention (see Matrix4x4.h).
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane, through the point: away from the camera's position in perspective,
    // along the forward axis in orthographic projection.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    int ExecutionOrder() const override { return ExecutionOrders::Camera; }
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the view's width and height at one unit of depth (perspective) or in total (ortho).
    void HalfExtents(float& halfWidth, float& halfHeight) const;

    Ref<RenderTexture> targetTexture_;
};

}  // namespace engine
