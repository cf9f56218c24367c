/*
 * Swings an arrow back and forth along an arc and turns its position into a power or a multiplier.
 * Update moves a raw position between 0 and 1 and places and tilts the arrow at its eased value.
 * The readers use the same eased value, so they agree with what is drawn, also after StopArrow.
 */
#include "game/ui/results/TapOnTimeView.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "game/core/utils/MathParabola.h"

namespace lawn {

namespace {

// Gives the fewest digits that read back as the same float, such as 0.1. to_chars adds no
// terminator, so the end pointer sets the length.
std::string ShortestText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

void TapOnTimeView::MultiplierRange::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("normalizedRange", normalizedRange);
    visitor.Field("multiplier", multiplier);
}

void TapOnTimeView::DescribeType(engine::TypeBuilder<TapOnTimeView>& type) { type.Base<engine::Component>().Factory(); }

void TapOnTimeView::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("arrow", arrow);
    visitor.Required("arcStart", arcStart);
    visitor.Required("arcStop", arcStop);
    visitor.Field("speed", speed);
    visitor.Field("arcHeight", arcHeight);
    visitor.Field("arrowEasing", arrowEasing);
    visitor.Field("rotationOffset", rotationOffset);
    visitor.Field("multipliers", multipliers);
}

void TapOnTimeView::Start() { PlayArrow(); }

void TapOnTimeView::PlayArrow() {
    isActive = true;
    normalizedPosition = 0.0f;
}

void TapOnTimeView::StopArrow() { isActive = false; }

void TapOnTimeView::ResetPosition() { normalizedPosition = 0.0f; }

float TapOnTimeView::NormalizedPosition() const {
    // The raw position can pass either end by part of a frame's step, and a curve can overshoot
    // too, so the result is clamped.
    return std::clamp(arrowEasing.Evaluate(normalizedPosition), 0.0f, 1.0f);
}

float TapOnTimeView::Power() const {
    float p = NormalizedPosition();
    // Rises to the middle and falls after it: 0.25 and 0.75 both give 0.5.
    return p <= 0.5f ? p / 0.5f : (1.0f - p) / 0.5f;
}

int TapOnTimeView::GetCurrentMultiplier() const {
    float p = NormalizedPosition();
    // The first match wins, so order matters at shared borders: with 0..0.5 before 0.5..1, a
    // position of exactly 0.5 takes the first.
    for (const MultiplierRange& range : multipliers)
        if (p >= range.normalizedRange.x && p <= range.normalizedRange.y) return range.multiplier;
    engine::LogError("noramlizedPosition: " + ShortestText(p) + " never fit in any range => this must not happen.");
    return -1;
}

// Also moves the arrow to the point it returns. With either end of the arc unset, it returns zero
// and leaves the arrow alone.
engine::Vector3 TapOnTimeView::GetArcWorldPosition(float t) {
    if (!arcStart || !arcStop) return engine::Vector3::Zero();
    engine::Vector3 position = MathParabola::Parabola(arcStart->localPosition(), arcStop->localPosition(), arcHeight, t);
    if (arrow) arrow->transform().SetLocalPosition(position);
    return position;
}

void TapOnTimeView::Update() {
    if (!isActive) return;
    // Unscaled time keeps the arrow swinging while the game's time scale is zero.
    float step = engine::Engine::Current().time().unscaledDeltaTime() * speed;
    if (isDirectionLeft) {
        normalizedPosition -= step;
        if (normalizedPosition < 0.0f) isDirectionLeft = false;
    } else {
        normalizedPosition += step;
        // Turns only after passing the end; the excess is kept and undone by the next steps back.
        if (normalizedPosition > 1.0f) isDirectionLeft = true;
    }
    float t = NormalizedPosition();
    GetArcWorldPosition(t);
    float swing = rotationOffset * arcHeight;
    // Tilts evenly from +swing to -swing: an offset of 10 and a height of 3 give 30 degrees at the
    // start, 15 at a quarter, 0 in the middle and -30 at the end.
    float angle = swing + (-swing - swing) * t;
    if (arrow) arrow->transform().SetLocalRotation(engine::Quaternion::Euler({0.0f, 0.0f, angle}));
}

}  // namespace lawn
