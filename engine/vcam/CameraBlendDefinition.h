#pragma once
// How the brain moves from one live virtual camera to the next: a curve over a time.
#include <cstdint>

namespace engine {

class FieldVisitor;

// Numbered as data files expect them.
enum class BlendStyle : std::int32_t {
    Cut = 0,        // jump at once
    EaseInOut = 1,  // slow start and end (smooth step)
    Linear = 2,
};

struct CameraBlendDefinition {
    BlendStyle Style = BlendStyle::EaseInOut;
    float Time = 2.0f;  // seconds

    // A cut style, or a time that is not positive (NaN included).
    bool IsCut() const { return Style == BlendStyle::Cut || !(Time > 0.0f); }
    // The blend weight of the incoming camera at `elapsed` seconds: 0 at the start, exactly 1
    // from Time on (at once for a cut).
    float Weight(double elapsed) const;

    void VisitFields(FieldVisitor& visitor);
};

}  // namespace engine
