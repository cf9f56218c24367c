#pragma once
// Ready-made pop and appear animations of a transform's local scale, and a colour blink of an
// image. Each returns its sequence, which plays at once; the tweens target the transform or the
// image, so they die with it. A delay adds a leading pause only when it is positive.
#include <optional>

#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace lawn::TweenPresetExtensions {

// Up to the current scale times `scaleMultiplier` in a third of the time (out-sine), then back
// in the rest (in-sine).
engine::Sequence PopupScale(engine::Transform& transform, float scaleMultiplier, float duration);
// Uniform scale to scaleMax in half the time, then to 1, both out-sine.
engine::Sequence AppearAnimation(engine::Transform& transform, float duration, float scaleMax, float delay = 0.0f);
// Uniform scale to scaleMax in a third of the time, then to 1, both out-sine.
engine::Sequence PopupAnimation(engine::Transform& transform, float duration, float scaleMax, float delay = 0.0f);
// Uniform scale to scaleMax at extremum01 of the time, then to scaleMin, both out-sine.
engine::Sequence PopupGeneric(engine::Transform& transform, float duration, float scaleMax, float scaleMin, float delay,
                              float extremum01);
// The image's colour to blinkColor in a third of the time (out-sine), then to finalColor, or to
// the colour it had before the call, in the rest (in-sine).
engine::Sequence BlinkColor(engine::Image& image, engine::Color blinkColor, float duration,
                            std::optional<engine::Color> finalColor = std::nullopt);

}  // namespace lawn::TweenPresetExtensions
