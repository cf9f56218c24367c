/*
 * Builds the view for a pass, either from a camera or for a screen overlay. Both set the
 * world-to-clip matrix, the viewport in frame pixels and the eye; the overlay also turns depth
 * testing off.
 */
#include "engine/raster/RenderView.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/raster/FrameBuffer.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

float Fraction(float f) { return Mathf::IsFinite(f) ? Mathf::Clamp01(f) : 0.0f; }

}  // namespace

RenderView RenderView::OfCamera(const Camera& camera, const FrameBuffer& frame) {
    RenderView view;
    const float w = static_cast<float>(frame.width()), h = static_cast<float>(frame.height());
    // Edges are clamped rather than the size, so a rect with x = -0.25 and width 0.5 keeps only 0
    // to 0.25.
    const float x0 = Fraction(camera.rect.x), y0 = Fraction(camera.rect.y);
    const float x1 = Fraction(camera.rect.x + camera.rect.width), y1 = Fraction(camera.rect.y + camera.rect.height);
    // The camera rect counts y upwards and the viewport downwards, so its top comes from y1: the
    // upper half of a 600-row frame starts at row 0 and is 300 high.
    view.viewport = Viewport{x0 * w, (1.0f - y1) * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
    const float aspect = view.viewport.height > 0.0f ? view.viewport.width / view.viewport.height : 1.0f;

    Matrix4x4 projection;
    if (camera.orthographic) {
        const float hh = camera.orthographicSize, hw = hh * aspect;
        projection = Matrix4x4::Ortho(-hw, hw, -hh, hh, camera.nearClipPlane, camera.farClipPlane);
    } else {
        projection = Matrix4x4::Perspective(camera.fieldOfView, aspect, camera.nearClipPlane, camera.farClipPlane);
    }
    view.worldToClip = projection * camera.worldToCameraMatrix();
    const Transform& eye = camera.transform();
    view.eye = eye.position();
    view.forward = eye.forward();
    view.right = eye.right();
    view.up = eye.up();
    view.orthographic = camera.orthographic;
    view.cullingMask = camera.cullingMask;
    return view;
}

RenderView RenderView::OfScreen(float screenWidth, float screenHeight, const FrameBuffer& frame) {
    RenderView view;
    Matrix4x4 m = Matrix4x4::Identity();
    // Maps 0 to -1 and the full width to 1: at width 800, x = 600 gives 0.5. The max avoids
    // dividing by zero.
    m.m00 = 2.0f / std::max(screenWidth, 1.0f);
    m.m03 = -1.0f;
    m.m11 = 2.0f / std::max(screenHeight, 1.0f);
    m.m13 = -1.0f;
    m.m22 = 0.0f;
    view.worldToClip = m;
    view.viewport = Viewport{0.0f, 0.0f, static_cast<float>(frame.width()), static_cast<float>(frame.height())};
    view.eye = Vector3(screenWidth * 0.5f, screenHeight * 0.5f, -1.0f);
    view.orthographic = true;
    view.depthTest = false;
    return view;
}

}  // namespace engine
