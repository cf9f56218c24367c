/*
 * Stores trail points with the game time they were added and drops them as they age. LateUpdate
 * first removes expired points and then, while emitting, compares the object's position with the
 * last point left, so a trail that has just emptied starts again even if the object stands still.
 * AddPosition appends to the same list, and bounds encloses whatever it holds.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Errors.h"
#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"

namespace engine {

double TrailRenderer::Now() const {
    const Engine* engine = Engine::TryCurrent();
    return engine ? engine->time().timeAsDouble() : 0.0;
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) throw ArgumentOutOfRangeError("index", std::to_string(index));
    return points_[static_cast<std::size_t>(index)].position;
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> out;
    out.reserve(points_.size());
    for (const auto& p : points_) out.push_back(p.position);
    return out;
}

void TrailRenderer::AddPosition(Vector3 position) { points_.push_back(Point{position, Now()}); }

void TrailRenderer::LateUpdate() {
    double now = Now();
    double lifetime = static_cast<double>(time);
    // Written as a negated <= so that a NaN lifetime expires points instead of keeping them
    // forever.
    auto expired = [&](const Point& p) { return !(now - p.born <= lifetime); };
    points_.erase(std::remove_if(points_.begin(), points_.end(), expired), points_.end());
    if (!emitting) return;
    Vector3 here = transform().position();
    // Distance is measured from the last stored point, so slow movement adds up: at 0.04 a frame
    // in a straight line and a minimum of 0.1, the third frame adds a point at 0.12.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back(Point{here, now});
}

Bounds TrailRenderer::bounds() const {
    if (points_.empty()) return Renderer::bounds();
    Bounds box(points_.front().position, Vector3::Zero());
    for (const auto& p : points_) box.Encapsulate(p.position);
    // Negative widths count by their size, and fmax passes over a single NaN width.
    float width = std::fmax(std::fabs(startWidth), std::fabs(endWidth)) * std::fabs(widthMultiplier);
    if (std::isfinite(width)) box.Expand(width);
    return box;
}

void TrailRenderer::VisitFields(FieldVisitor& visitor) {
    Renderer::VisitFields(visitor);
    visitor.Field("time", time);
    visitor.Field("startWidth", startWidth);
    visitor.Field("endWidth", endWidth);
    visitor.Field("widthMultiplier", widthMultiplier);
    visitor.Field("minVertexDistance", minVertexDistance);
    visitor.Field("emitting", emitting);
    visitor.Field("colorGradient", colorGradient);
}

}  // namespace engine
