#pragma once
// What a virtual camera asks of the real camera: where it stands, where it looks and its lens.
// The brain blends two of these and writes the result to the real camera.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class FieldVisitor;

// The lens values a virtual camera hands to the real camera; the real camera keeps its own
// projection mode, so a perspective camera reads the field of view and an orthographic one the
// size.
struct LensSettings {
    float FieldOfView = 60.0f;  // vertical, degrees
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
    float OrthographicSize = 5.0f;  // half the view height in world units

    // Each value linearly; t is clamped to [0, 1].
    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);
    void VisitFields(FieldVisitor& visitor);
};

struct CameraPose {
    Vector3 Position;
    Quaternion Rotation;
    LensSettings Lens;

    // Position and lens linearly, rotation along the shorter arc; t is clamped to [0, 1], and
    // t = 0 and t = 1 give a and b exactly.
    static CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t);
};

}  // namespace engine
