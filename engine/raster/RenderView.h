#pragma once
// How the world is seen for one pass: world to clip space, where clip space lands in the frame,
// and the eye (for camera-facing geometry, lighting and back-to-front order).
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/raster/Rasterizer.h"

namespace engine {

class Camera;
class FrameBuffer;

struct RenderView {
    Matrix4x4 worldToClip = Matrix4x4::Identity();
    Viewport viewport;
    Vector3 eye;
    Vector3 forward{0.0f, 0.0f, 1.0f};
    Vector3 right{1.0f, 0.0f, 0.0f};
    Vector3 up{0.0f, 1.0f, 0.0f};
    bool orthographic = false;
    int cullingMask = -1;
    // Depth-test what is drawn (the world and world-space canvases) or paint in order (screen UI).
    bool depthTest = true;

    Vector4 ToClip(Vector3 world) const { return worldToClip * Vector4(world, 1.0f); }
    // Towards the eye from a world point.
    Vector3 ToEye(Vector3 world) const { return orthographic ? -forward : eye - world; }
    bool DrawsLayer(int layer) const {
        return layer >= 0 && layer < 32 && (static_cast<unsigned>(cullingMask) >> layer & 1u) != 0;
    }

    // The camera's view of the frame: its rect of the frame, the frame's proportions.
    static RenderView OfCamera(const Camera& camera, const FrameBuffer& frame);
    // Overlay canvases: world units are screen pixels (screenWidth x screenHeight, y up) stretched
    // over the whole frame.
    static RenderView OfScreen(float screenWidth, float screenHeight, const FrameBuffer& frame);
};

}  // namespace engine
