/*
 * Stores the points of a line and answers where they lie in the world. Point access is checked
 * against the current count, GetWorldPosition applies the object's transform when the points are
 * local, and bounds builds on it so that both spaces give a world box.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>
#include <string>

#include "engine/core/Errors.h"
#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) throw ArgumentOutOfRangeError("count", std::to_string(count));
    positions_.resize(static_cast<std::size_t>(count));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) throw ArgumentOutOfRangeError("index", std::to_string(index));
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) throw ArgumentOutOfRangeError("index", std::to_string(index));
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetWorldPosition(int index) const {
    Vector3 p = GetPosition(index);
    return useWorldSpace ? p : transform().TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
    // Without points there is no first position to start the box from, so the base class answers.
    if (positions_.empty()) return Renderer::bounds();
    Bounds box(GetWorldPosition(0), Vector3::Zero());
    // The loop flag needs no case here: a closing segment joins two points that are already inside
    // the box.
    for (int i = 1; i < positionCount(); ++i) box.Encapsulate(GetWorldPosition(i));
    // Absolute values keep a negative width from shrinking the box: widths 1 and -3 with
    // multiplier 2 give 6.
    float width = std::fmax(std::fabs(startWidth), std::fabs(endWidth)) * std::fabs(widthMultiplier);
    // An infinite or NaN width would spoil the box, so it then stays the box of the bare points.
    if (std::isfinite(width)) box.Expand(width);
    return box;
}

void LineRenderer::VisitFields(FieldVisitor& visitor) {
    Renderer::VisitFields(visitor);
    visitor.Field("positions", positions_);
    visitor.Field("useWorldSpace", useWorldSpace);
    visitor.Field("loop", loop);
    visitor.Field("startWidth", startWidth);
    visitor.Field("endWidth", endWidth);
    visitor.Field("widthMultiplier", widthMultiplier);
    visitor.Field("colorGradient", colorGradient);
}

}  // namespace engine
