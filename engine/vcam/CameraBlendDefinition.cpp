/*
 * Turns the time spent in a blend into a weight, and exposes style and duration to field visitors.
 */
#include "engine/vcam/CameraBlendDefinition.h"

#include "engine/math/Mathf.h"
#include "engine/types/FieldVisitor.h"

namespace engine {

float CameraBlendDefinition::Weight(double elapsed) const {
    if (IsCut() || elapsed >= static_cast<double>(Time)) return 1.0f;
    // IsCut has ruled out a zero divisor. Half a second of 2 gives t = 0.25: Linear returns 0.25,
    // EaseInOut 0.15625.
    float t = Mathf::Clamp01(static_cast<float>(elapsed / static_cast<double>(Time)));
    switch (Style) {
        case BlendStyle::EaseInOut:
            return Mathf::SmoothStep(0.0f, 1.0f, t);
        case BlendStyle::Linear:
        default:
            return t;
    }
}

void CameraBlendDefinition::VisitFields(FieldVisitor& visitor) {
    visitor.Field("Style", Style);
    visitor.Field("Time", Time);
}

}  // namespace engine
